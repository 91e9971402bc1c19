// The text forms of a path value: as-is, relative to a base, absolute against a base, with
// environment references expanded on request.

#include "framework/core/OvException.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvPathFlag.h"

#include <string_view>
#include <unistd.h>

using OvReflection::OvPathFlag;

namespace {

// The process environment by name; entries that are not UTF-8 are left out.
void environmentFill(OvStringIndexedMap& env) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::size_t equals = text.find('=');
        if (equals == 0 || equals == std::string_view::npos) {
            continue;
        }
        try {
            env.itemAddOrValueSet(OvString::fromUtf8(text.substr(0, equals)),
                                  OvVariant(OvString::fromUtf8(text.substr(equals + 1))), false);
        } catch (const OvException&) {
        }
    }
}

OvString baseOrCurrentGet(const OvString& base) {
    return base.empty() ? OvPath::cwdGet() : base;
}

} // namespace

bool OvPath::isSeparator(char16_t unit) const {
    return unit == u'/' || (dialect_ == OvPathDialect::windows && unit == u'\\');
}

char16_t OvPath::separatorFor(std::uint32_t flags, bool unc) const {
    if (dialect_ == OvPathDialect::windows && (unc || (flags & OvPathFlag::NativeSeparator))) {
        return u'\\';
    }
    return u'/';
}

void OvPath::separatorJoin(OvString& text, char16_t separator) const {
    if (text.empty() || !isSeparator(text[text.length() - 1])) {
        text += separator;
    }
}

bool OvPath::namesEqual(const OvString& a, const OvString& b) const {
    return OvString::compare(a, b, dialect_ == OvPathDialect::windows, OvLocale::defaultGet()) == 0;
}

OvString OvPath::pathGet(std::uint32_t flags, const OvString& base) const {
    if (flags & OvPathFlag::AsIs) {
        return asIsPathGet(flags);
    }
    if (hasVars() && (flags & OvPathFlag::ExpandEnvVars)) {
        return expandedPathGet(flags, base);
    }
    const bool relative = flags & OvPathFlag::Relative;
    if (isAbsolute() == relative) {
        return relative ? relativePathGet(flags, baseOrCurrentGet(base))
                        : absolutePathGet(flags, baseOrCurrentGet(base));
    }
    // The path already has the form asked for.
    return asIsPathGet(flags);
}

OvString OvPath::expandedPathGet(std::uint32_t flags, const OvString& base) const {
    OvString text = asIsPathGet(flags & ~OvPathFlag::ExcludeFile);
    OvStringIndexedMap env{OvString()};
    environmentFill(env);
    varsExpand(text, env);
    OvPath expanded(dialect_);
    expanded.pathParse(text, isFile());
    return expanded.pathGet(flags & ~OvPathFlag::ExpandEnvVars, base);
}

OvString OvPath::asIsPathGet(std::uint32_t flags) const {
    const char16_t separator = separatorFor(flags, isUNC());
    OvString text = rootGet();
    for (std::size_t i = 0; i < dirs_.size(); ++i) {
        // A drive-relative text keeps its folder right after the drive.
        if (isAbsolute() || i > 0) {
            separatorJoin(text, separator);
        }
        text += dirs_[i];
    }
    pathTailAppend(text, flags, separator, dirs_.empty(), isAbsolute());
    return text;
}

OvString OvPath::relativePathGet(std::uint32_t flags, const OvString& base) const {
    OvPath basePath(dialect_);
    basePath.pathParse(base, false);
    if (!basePath.isAbsolute()) {
        OvException::Throw(
            u"Could not construct relative path using '%s' as base; base must not be relative path",
            base);
    }
    if (!namesEqual(rootGet(), basePath.rootGet())) {
        OvException::Throw(
            u"Could not construct relative path using '%s' as base; paths roots do not match",
            base);
    }
    if (dirs_.size() < basePath.dirs_.size()) {
        OvException::Throw(u"Could not construct relative path using '%s' as base; existing path "
                           u"nesting level is less than that of base path",
                           base);
    }
    for (std::size_t i = 0; i < basePath.dirs_.size(); ++i) {
        if (!namesEqual(dirs_[i], basePath.dirs_[i])) {
            OvException::Throw(u"Could not construct relative path using '%s' as base; "
                               u"directories '%s' and '%s' do not match",
                               base, dirs_[i], basePath.dirs_[i]);
        }
    }
    const char16_t separator = separatorFor(flags, false);
    OvString text;
    for (std::size_t i = basePath.dirs_.size(); i < dirs_.size(); ++i) {
        if (!text.empty()) {
            separatorJoin(text, separator);
        }
        text += dirs_[i];
    }
    pathTailAppend(text, flags, separator, false, false);
    return text;
}

OvString OvPath::absolutePathGet(std::uint32_t flags, const OvString& base) const {
    OvPath basePath(dialect_);
    basePath.pathParse(base, false);
    if (!basePath.isAbsolute()) {
        OvException::Throw(
            u"Could not construct absolute path using '%s' as base; base must not be relative path",
            base);
    }
    if (!volume_.empty() && !basePath.volume_.empty() && !namesEqual(volume_, basePath.volume_)) {
        OvException::Throw(
            u"Could not construct absolute path using '%s' as base; volumes do not match", base);
    }
    OvStringArray folders = basePath.dirs_;
    for (const OvString& dir : dirs_) {
        // A ".." above the base's root is kept, and so is every further one.
        if (dir == u".." && !folders.empty() && !(folders.back() == u"..")) {
            folders.pop_back();
        } else {
            folders.push_back(dir);
        }
    }
    const char16_t separator = separatorFor(flags, basePath.isUNC());
    OvString text = basePath.rootGet();
    for (const OvString& folder : folders) {
        separatorJoin(text, separator);
        text += folder;
    }
    pathTailAppend(text, flags, separator, folders.empty(), true);
    return text;
}

void OvPath::pathTailAppend(OvString& text, std::uint32_t flags, char16_t separator, bool rootOnly,
                            bool rooted) const {
    const bool fileWritten = !(flags & OvPathFlag::ExcludeFile) && isFile();
    if (fileWritten) {
        // A drive-relative or empty text takes the file part without a separator.
        if (!text.empty() && (!rootOnly || rooted)) {
            separatorJoin(text, separator);
        }
        text += fileNameExtGet();
    } else if (rootOnly && rooted && !text.empty()) {
        // A bare root keeps its separator: "C:" alone would name a current folder.
        separatorJoin(text, separator);
    }
    if ((flags & OvPathFlag::AppendSeparator) && !fileWritten && !text.empty()) {
        separatorJoin(text, separator);
    }
    if (dialect_ == OvPathDialect::windows) {
        OvString unified;
        for (const char16_t unit : text.view()) {
            unified += isSeparator(unit) ? separator : unit;
        }
        text.swap(unified);
    }
}
