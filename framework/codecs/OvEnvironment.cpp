#include "framework/codecs/OvEnvironment.h"

#include "framework/core/OvException.h"

#include <string_view>

extern char** environ;

namespace {

const OvString& blanks() {
    static const OvString set(u" \t");
    return set;
}

OvString trimmed(const OvString& text) {
    return OvString::trimRight(OvString::trimLeft(text, blanks()), blanks());
}

// Adds the entry's name and value unless it has no name or its name is already there.
void entryAdd(std::string_view entry, OvStringIndexedMap& variables) {
    OvString text;
    try {
        text = OvString::fromUtf8(entry);
    } catch (const OvException&) {
        return;
    }
    const std::uint32_t equals = text.find(u'=');
    if (equals == ovNpos) {
        return;
    }
    const OvString name = trimmed(text.substr(0, equals));
    if (name.empty() || variables.itemExists(name)) {
        return;
    }
    variables.itemAddOrValueSet(name, OvVariant(trimmed(text.substr(equals + 1))), true);
}

} // namespace

void environmentVariablesFrom(const char* const* block, OvStringIndexedMap& variables) {
    OvStringIndexedMap snapshot{OvString()};
    for (const char* const* entry = block; entry != nullptr && *entry != nullptr; ++entry) {
        entryAdd(*entry, snapshot);
    }
    variables = snapshot;
}

void environmentVariablesGet(OvStringIndexedMap& variables) {
    environmentVariablesFrom(environ, variables);
}
