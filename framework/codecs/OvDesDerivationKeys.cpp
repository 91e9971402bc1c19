#include "framework/codecs/OvDesDerivationKeys.h"

#include "framework/codecs/OvKeyDefaults.h"
#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvException.h"

#include <algorithm>

namespace OvDesDerivationKeys {
namespace {

struct Current {
    OvCriticalSection lock;
    Keys keys = OvKeyDefaults::desDerivationKeys;
};

Current& current() {
    static Current instance;
    return instance;
}

bool areValid(const Keys& keys) {
    constexpr std::uint64_t limit = std::uint64_t{1} << 56;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] >= limit || std::count(keys.begin(), keys.end(), keys[i]) != 1) {
            return false;
        }
    }
    return true;
}

} // namespace

Keys get() {
    Current& state = current();
    OvCriticalSectionLocker guard(state.lock);
    return state.keys;
}

void set(const Keys& keys) {
    if (!areValid(keys)) {
        OvException::Throw(u"DES derivation keys must be four distinct 56-bit values");
    }
    Current& state = current();
    OvCriticalSectionLocker guard(state.lock);
    state.keys = keys;
}

void reset() {
    set(OvKeyDefaults::desDerivationKeys);
}

} // namespace OvDesDerivationKeys
