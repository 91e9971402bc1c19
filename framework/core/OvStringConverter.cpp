#include "framework/core/OvStringConverter.h"

#include "framework/core/OvCoreRtl.h"
#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvException.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <map>
#include <utility>

namespace {

constexpr std::size_t chunkSize = 4096;
constexpr std::string_view suffixMark = "//";

std::string upperAscii(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// The encoding part of a requested name, without its "//" suffix.
std::string_view baseName(std::string_view name) {
    return name.substr(0, name.find(suffixMark));
}

// On the library's side the internal name becomes the byte-order form of UTF-16, since
// plain "UTF-16" would write a byte-order mark and take marks in the input for one.
std::string libraryName(const std::string& name) {
    const std::string_view base = baseName(name);
    if (upperAscii(base) != OvString::internalEncodingName()) {
        return name;
    }
    const char* native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    return native + name.substr(base.size());
}

// Whether the "//" suffixes of the name include the given one, in any case.
bool hasSuffix(std::string_view name, std::string_view suffix) {
    return upperAscii(name.substr(baseName(name).size())).find(suffix) != std::string::npos;
}

// "", "CHAR" and "WCHAR_T" name whatever the locale or the compiler uses, not an encoding.
bool isLocaleDependent(std::string_view name) {
    const std::string base = upperAscii(baseName(name));
    return base.empty() || base == "CHAR" || base == "WCHAR_T";
}

class IconvDescriptor {
public:
    IconvDescriptor(const std::string& to, const std::string& from)
        : descriptor_(iconv_open(to.c_str(), from.c_str())) {}
    ~IconvDescriptor() {
        if (isOpen()) {
            iconv_close(descriptor_);
        }
    }
    IconvDescriptor(const IconvDescriptor&) = delete;
    IconvDescriptor& operator=(const IconvDescriptor&) = delete;

    bool isOpen() const noexcept { return descriptor_ != reinterpret_cast<iconv_t>(-1); }
    // One conversion step; false when the library reports a failure, left in errno.
    bool convert(const char*& input, std::size_t& inputLeft, char*& output,
                 std::size_t& outputLeft) const {
        char* in = const_cast<char*>(input);
        const bool ok = iconv(descriptor_, &in, &inputLeft, &output, &outputLeft) !=
                        static_cast<std::size_t>(-1);
        input = in;
        return ok;
    }
    // Writes what returns a stateful target to its initial shift state.
    void finish(char*& output, std::size_t& outputLeft) const {
        iconv(descriptor_, nullptr, nullptr, &output, &outputLeft);
    }
    void reset() const { iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t descriptor_;
};

// Whether the library knows the encoding, in the direction the converter uses it.
bool isSupported(const std::string& name, bool asTarget) {
    if (isLocaleDependent(name)) {
        return false;
    }
    const std::string base = libraryName(std::string(baseName(name)));
    const IconvDescriptor probe(asTarget ? base : "UTF-8", asTarget ? "UTF-8" : base);
    return probe.isOpen();
}

// The bytes of a short probe text; empty when the conversion fails.
std::string probeBytes(const IconvDescriptor& descriptor, std::string_view text) {
    char area[32];
    const char* input = text.data();
    std::size_t inputLeft = text.size();
    char* output = area;
    std::size_t outputLeft = sizeof area;
    descriptor.reset();
    if (!descriptor.convert(input, inputLeft, output, outputLeft)) {
        return {};
    }
    return std::string(area, static_cast<std::size_t>(output - area));
}

struct ConverterRegistry {
    OvCriticalSection lock;
    // Keyed by the whole requested names (target, source) in upper case.
    std::map<std::pair<std::string, std::string>, OvSharedPtr<OvStringConverter>> converters;
};

// Made on first use and destroyed at exit, releasing its reference to every converter.
ConverterRegistry& registry() {
    static ConverterRegistry shared;
    return shared;
}

} // namespace

OvSharedPtr<OvStringConverter> OvStringConverter::converterGet(const std::string& to,
                                                               const std::string& from) {
    ConverterRegistry& shared = registry();
    OvCriticalSectionLocker locker(shared.lock);
    const auto key = std::make_pair(upperAscii(to), upperAscii(from));
    const auto found = shared.converters.find(key);
    if (found != shared.converters.end()) {
        return found->second;
    }
    if (!isSupported(to, true) || !isSupported(from, false)) {
        OvException::Throw(u"Unsupported string converter requested: from '%s', to '%s'",
                           OvString::fromNarrow(from), OvString::fromNarrow(to));
    }
    OvSharedPtr<OvStringConverter> converter(new OvStringConverter(to, from));
    shared.converters.emplace(key, converter);
    return converter;
}

OvStringConverter::OvStringConverter(const std::string& to, const std::string& from)
    : to_(to), from_(from), libraryTo_(libraryName(to)), libraryFrom_(libraryName(from)),
      target_(layoutMeasure(libraryTo_)), source_(layoutMeasure(libraryFrom_)),
      ignoresInvalid_(hasSuffix(to, "//IGNORE")) {
    if (!IconvDescriptor(libraryTo_, libraryFrom_).isOpen()) {
        OvException::Throw(u"Could not create conversion from '%s' to '%s'",
                           OvString::fromNarrow(from_), OvString::fromNarrow(to_));
    }
}

// Written from "A" and from "AA": the difference is one character, and what the first
// holds beyond one character is the mark that goes before the first.
OvStringConverter::Layout OvStringConverter::layoutMeasure(const std::string& libraryName) {
    const IconvDescriptor descriptor(libraryName, "UTF-8");
    if (!descriptor.isOpen()) {
        return {};
    }
    const std::string one = probeBytes(descriptor, "A");
    const std::string two = probeBytes(descriptor, "AA");
    if (two.size() <= one.size() || 2 * one.size() < two.size()) {
        return {};
    }
    const std::size_t width = two.size() - one.size();
    Layout layout;
    layout.leadInLength = static_cast<std::uint32_t>(one.size() - width);
    layout.lowByteFirst = width >= 2 && one[layout.leadInLength] == 'A';
    return layout;
}

OvBinBuffer OvStringConverter::bufferConvert(const OvBinBuffer& input) const {
    OvBinBuffer result;
    if (input.empty()) {
        return result;
    }
    // A descriptor of its own per call: every conversion starts from the initial state.
    const IconvDescriptor descriptor(libraryTo_, libraryFrom_);
    if (!descriptor.isOpen()) {
        OvException::Throw(u"Could not create conversion from '%s' to '%s'",
                           OvString::fromNarrow(from_), OvString::fromNarrow(to_));
    }
    const char* in = reinterpret_cast<const char*>(input.data());
    std::size_t inLeft = input.length();
    std::uint32_t leadInLeft = target_.leadInLength;
    char chunk[chunkSize];
    const auto keep = [&](const char* outEnd) {
        const auto produced = static_cast<std::uint32_t>(outEnd - chunk);
        const std::uint32_t skipped = std::min(leadInLeft, produced);
        leadInLeft -= skipped;
        result.append(produced - skipped, reinterpret_cast<const ovU8*>(chunk) + skipped);
    };
    while (inLeft > 0) {
        char* out = chunk;
        std::size_t outLeft = chunkSize;
        const std::size_t inBefore = inLeft;
        if (!descriptor.convert(in, inLeft, out, outLeft)) {
            const int error = errno;
            // With "//IGNORE" the library skips what it cannot convert and then says so.
            const bool skippedInvalid =
                ignoresInvalid_ && error == EILSEQ && (inLeft < inBefore || outLeft < chunkSize);
            if (!skippedInvalid) {
                errorCheck(error);
            }
        }
        keep(out);
    }
    char* out = chunk;
    std::size_t outLeft = chunkSize;
    descriptor.finish(out, outLeft);
    keep(out);
    return result;
}

void OvStringConverter::errorCheck(int errorNumber) const {
    switch (errorNumber) {
    case E2BIG:
        return;
    case EILSEQ:
        OvException::Throw(
            u"One or more characters could not be converted to the selected target encoding '%s'",
            OvString::fromNarrow(to_));
    case EINVAL:
        OvException::Throw(u"One or more characters in the input string were not valid ones in "
                           u"the given input encoding '%s'",
                           OvString::fromNarrow(from_));
    default:
        OvException::Throw(u"An unknown '%s' to '%s' string conversion failure occured",
                           OvString::fromNarrow(from_), OvString::fromNarrow(to_));
    }
}

std::string OvStringConverter::bytesFromString(const OvString& text) const {
    if (text.empty()) {
        return {};
    }
    OvBinBuffer input(text.length() * 2);
    ovU8* bytes = input.data();
    const int low = source_.lowByteFirst ? 0 : 1;
    for (const char16_t unit : text.view()) {
        bytes[low] = static_cast<ovU8>(unit & 0xFF);
        bytes[1 - low] = static_cast<ovU8>(unit >> 8);
        bytes += 2;
    }
    const OvBinBuffer output = bufferConvert(input);
    return std::string(reinterpret_cast<const char*>(output.data()), output.length());
}

OvString OvStringConverter::stringFromBytes(std::string_view bytes) const {
    if (bytes.empty()) {
        return OvString();
    }
    const OvBinBuffer output = bufferConvert(OvBinBuffer(
        reinterpret_cast<const ovU8*>(bytes.data()), static_cast<std::uint32_t>(bytes.size())));
    if (output.length() % 2 != 0) {
        ovThrow(u"Vector position is out of bounds");
    }
    std::u16string units(output.length() / 2, u'\0');
    const ovU8* pair = output.data();
    const int low = target_.lowByteFirst ? 0 : 1;
    for (char16_t& unit : units) {
        unit = static_cast<char16_t>(pair[low] | pair[1 - low] << 8);
        pair += 2;
    }
    return OvString::fromUnits(units);
}
