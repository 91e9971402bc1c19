// The path value: its parts and flags, the name checks and the name modifiers.

#include "framework/system/OvPath.h"

#include "framework/core/OvException.h"
#include "framework/core/OvRegEx.h"

#include <string_view>

namespace {

const std::locale& locale() {
    return OvLocale::defaultGet();
}

bool isName(const OvString& name, const char16_t* special) {
    return OvString::compare(name, special, false, locale()) == 0;
}

[[noreturn]] void invalidSymbolsThrow(const OvString& label) {
    OvException::Throw(u"%s contains invalid symbols", label);
}

} // namespace

OvPath::OvPath(OvPathDialect dialect) : dialect_(dialect) {}

OvPath OvPath::createFromPath(const OvString& path, OvPathDialect dialect) {
    OvPath value(dialect);
    value.pathParse(path, false);
    return value;
}

OvPath OvPath::createFromFilePath(const OvString& path, OvPathDialect dialect) {
    OvPath value(dialect);
    value.pathParse(path, true);
    return value;
}

bool OvPath::isOk() const {
    return flags_ & IsOk;
}

bool OvPath::isUNC() const {
    return flags_ & IsUNC;
}

bool OvPath::isRemote() const {
    return flags_ & IsRemote;
}

bool OvPath::isRelative() const {
    return !isAbsolute();
}

bool OvPath::isAbsolute() const {
    return flags_ & IsAbsolute;
}

bool OvPath::hasVars() const {
    return flags_ & HasVars;
}

bool OvPath::isFile() const {
    return !fileName_.empty() || !fileExt_.empty();
}

bool OvPath::hasDirs() const {
    return !dirs_.empty();
}

OvString OvPath::rootGet() const {
    return root_ + volume_;
}

OvString OvPath::volumeGet() const {
    return volume_;
}

OvStringArray OvPath::dirsGet() const {
    return dirs_;
}

OvString OvPath::fileNameGet() const {
    return fileName_;
}

void OvPath::fileNameSet(const OvString& name) {
    dialectNameCheck(name, u"File name");
    fileName_ = name;
}

OvString OvPath::fileExtGet() const {
    return fileExt_;
}

void OvPath::fileExtSet(const OvString& ext) {
    dialectNameCheck(ext, u"File extension");
    fileExt_ = ext;
}

OvString OvPath::fileNameExtGet() const {
    return fileExt_.empty() ? fileName_ : fileName_ + u"." + fileExt_;
}

void OvPath::dirAppend(const OvString& name) {
    if (name.empty()) {
        OvException::Throw(u"Could not append empty directory name");
    }
    dialectNameCheck(name, u"Directory name");
    if (isName(name, u".")) {
        if (!dirs_.empty()) {
            OvException::Throw(
                u"Current directory specifier '.' is valid only at the beginning of the path");
        }
        return;
    }
    if (isName(name, u"..") && !dirs_.empty() && !isName(dirs_.back(), u"..")) {
        if (isName(dirs_.back(), u"~")) {
            OvException::Throw(u"Could not change parent beyond Home directory");
        }
        dirs_.pop_back();
        return;
    }
    dirs_.push_back(name);
}

void OvPath::dirRemoveLast() {
    if (!dirs_.empty()) {
        dirs_.pop_back();
    }
}

void OvPath::nameCheck(const OvString& name, const OvString& label) {
    if (name.findFirstOf(invalidCharacters) != ovNpos) {
        invalidSymbolsThrow(label);
    }
}

void OvPath::dialectNameCheck(const OvString& name, const char16_t* label) const {
    if (dialect_ == OvPathDialect::windows) {
        nameCheck(name, label);
    } else if (name.find(u'/') != ovNpos) {
        invalidSymbolsThrow(label);
    }
}

OvString OvPath::makeSafe(const OvString& name, const OvString& extra, char16_t replacement) {
    if (name.empty()) {
        return OvString();
    }
    // The comma, the invalid characters (the backslash escaped) and the caller's extra body.
    OvString pattern = u"[,";
    for (const char16_t unit : std::u16string_view(invalidCharacters)) {
        if (unit == u'\\') {
            pattern += u'\\';
        }
        pattern += unit;
    }
    pattern += extra;
    pattern += u"]+";
    // One expression per thread, compiled again only when the extra characters change.
    thread_local OvRegEx unsafe;
    unsafe.compile(pattern, 0);
    unsafe.textSet(name);
    // "$" would start a substitution in the replacement format.
    const OvString format =
        replacement == u'$' ? OvString(u"$$") : OvString::fromUnits({&replacement, 1});
    return unsafe.replace(format);
}

char16_t OvPath::nativeSeparatorGet() {
    return separatorGet(OvPathDialect::native);
}

char16_t OvPath::separatorGet(OvPathDialect dialect) {
    return dialect == OvPathDialect::windows ? u'\\' : u'/';
}
