// The data transfers of OvFile: raw and checked bytes, typed values, records and whole files.

#include "framework/core/OvException.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvSystemCall.h"

#include <cstddef>
#include <limits>
#include <type_traits>

namespace {

// The token buffer's first room; it grows as needed.
constexpr std::uint32_t tokenReserve = 512;

template <class Result> Result tokenNumberGet(const OvString& token) {
    const std::locale& locale = OvLocale::defaultGet();
    if constexpr (std::is_same_v<Result, std::int32_t>) {
        return OvString::toLong(token, 0, locale);
    } else if constexpr (std::is_same_v<Result, std::uint32_t>) {
        return OvString::toULong(token, 0, locale);
    } else if constexpr (std::is_same_v<Result, std::int64_t>) {
        return OvString::toInt64(token, 0, locale);
    } else {
        return OvString::toUInt64(token, 0, locale);
    }
}

template <class Value> OvString numberTextGet(Value value) {
    const std::locale& locale = OvLocale::defaultGet();
    if constexpr (std::is_same_v<Value, std::int32_t>) {
        return OvString::fromLong(value, 10, locale);
    } else if constexpr (std::is_same_v<Value, std::uint32_t>) {
        return OvString::fromULong(value, 10, locale);
    } else if constexpr (std::is_same_v<Value, std::int64_t>) {
        return OvString::fromInt64(value, 10, locale);
    } else {
        return OvString::fromUInt64(value, 10, locale);
    }
}

} // namespace

std::uint64_t OvFile::bytesRead(void* destination, std::uint64_t count, int& error) {
    openCheck();
    eof_ = false;
    std::uint64_t done = 0;
    error = OvSystemCall::bytesRead(fd_, destination, count, done);
    if (error != 0) {
        recentError_ = static_cast<std::uint32_t>(error);
    } else if (done < count) {
        eof_ = true;
    }
    return done;
}

std::uint64_t OvFile::bytesWrite(const void* source, std::uint64_t count, int& error) {
    openCheck();
    eof_ = false;
    std::uint64_t done = 0;
    error = OvSystemCall::bytesWrite(fd_, source, count, done);
    if (error != 0) {
        recentError_ = static_cast<std::uint32_t>(error);
    }
    return done;
}

std::uint64_t OvFile::bytesWriteAll(const void* source, std::uint64_t count) {
    int error = 0;
    const std::uint64_t done = bytesWrite(source, count, error);
    if (error != 0) {
        OvException::ThrowOsError(static_cast<std::uint32_t>(error), OvString());
    }
    return done;
}

std::uint64_t OvFile::dataReadRaw(void* destination, std::uint64_t count) {
    int error = 0;
    return bytesRead(destination, count, error);
}

std::uint64_t OvFile::dataRead(void* destination, std::uint64_t count) {
    int error = 0;
    const std::uint64_t done = bytesRead(destination, count, error);
    if (error != 0) {
        OvException::ThrowOsError(static_cast<std::uint32_t>(error), OvString());
    }
    return done;
}

std::uint64_t OvFile::dataWriteRaw(const void* source, std::uint64_t count) {
    int error = 0;
    return bytesWrite(source, count, error);
}

std::uint64_t OvFile::dataWrite(const void* source, std::uint64_t count) {
    return bytesWriteAll(source, count);
}

bool OvFile::isDelimiter(ovU8 byte) const {
    return delimiters_.find(static_cast<char16_t>(byte)) != ovNpos;
}

OvString OvFile::textTokenRead() {
    std::string token;
    token.reserve(tokenReserve);
    char byte = 0;
    do {
        if (dataReadRaw(&byte, 1) != 1) {
            return OvString();
        }
    } while (isDelimiter(static_cast<ovU8>(byte)));
    do {
        token += byte;
    } while (dataReadRaw(&byte, 1) == 1 && !isDelimiter(static_cast<ovU8>(byte)));
    return OvString::fromUtf8(token);
}

template <class Stored, class Result> Result OvFile::numberRead() {
    if (isText()) {
        const OvString token = textTokenRead();
        return token.empty() ? Result(0) : tokenNumberGet<Result>(token);
    }
    ovU8 bytes[sizeof(Stored)] = {};
    if (dataReadRaw(bytes, sizeof(Stored)) < sizeof(Stored)) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = sizeof(Stored); i-- > 0;) {
        value = (value << 8) | bytes[i];
    }
    // Through the stored width, so the narrow signed values extend their sign.
    return static_cast<Result>(static_cast<Stored>(value));
}

template <class Stored, class Value> std::uint64_t OvFile::numberWrite(Value value) {
    if (isText()) {
        const OvString text = numberTextGet(value);
        const std::string bytes = OvString::toUtf8(text);
        return dataWriteRaw(bytes.data(), bytes.size()) > 0 ? text.length() : 0;
    }
    ovU8 bytes[sizeof(Stored)];
    auto bits = static_cast<std::make_unsigned_t<Stored>>(value);
    for (ovU8& byte : bytes) {
        byte = static_cast<ovU8>(bits & 0xFF);
        bits = static_cast<decltype(bits)>(bits >> 8);
    }
    return dataWriteRaw(bytes, sizeof(Stored));
}

std::int32_t OvFile::int8Read() {
    return numberRead<std::int8_t, std::int32_t>();
}

std::uint32_t OvFile::uint8Read() {
    return numberRead<std::uint8_t, std::uint32_t>();
}

std::int32_t OvFile::int16Read() {
    return numberRead<std::int16_t, std::int32_t>();
}

std::uint32_t OvFile::uint16Read() {
    return numberRead<std::uint16_t, std::uint32_t>();
}

std::int32_t OvFile::int32Read() {
    return numberRead<std::int32_t, std::int32_t>();
}

std::uint32_t OvFile::uint32Read() {
    return numberRead<std::uint32_t, std::uint32_t>();
}

std::int64_t OvFile::int64Read() {
    return numberRead<std::int64_t, std::int64_t>();
}

std::uint64_t OvFile::uint64Read() {
    return numberRead<std::uint64_t, std::uint64_t>();
}

std::uint64_t OvFile::int8Write(std::int32_t value) {
    return numberWrite<std::int8_t>(value);
}

std::uint64_t OvFile::uint8Write(std::uint32_t value) {
    return numberWrite<std::uint8_t>(value);
}

std::uint64_t OvFile::int16Write(std::int32_t value) {
    return numberWrite<std::int16_t>(value);
}

std::uint64_t OvFile::uint16Write(std::uint32_t value) {
    return numberWrite<std::uint16_t>(value);
}

std::uint64_t OvFile::int32Write(std::int32_t value) {
    return numberWrite<std::int32_t>(value);
}

std::uint64_t OvFile::uint32Write(std::uint32_t value) {
    return numberWrite<std::uint32_t>(value);
}

std::uint64_t OvFile::int64Write(std::int64_t value) {
    return numberWrite<std::int64_t>(value);
}

std::uint64_t OvFile::uint64Write(std::uint64_t value) {
    return numberWrite<std::uint64_t>(value);
}

bool OvFile::recordCountRead(std::uint32_t& count) {
    ovU8 bytes[4] = {};
    if (dataReadRaw(bytes, 4) < 4) {
        return false;
    }
    count = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    const std::uint64_t length = lengthGet();
    const auto offset = static_cast<std::uint64_t>(offsetGet());
    if (count > length - offset) {
        OvException::Throw(u"Invalid data length %d would result in reading beyond EOF", count);
    }
    return true;
}

OvString OvFile::stringRead() {
    if (isText()) {
        return textTokenRead();
    }
    std::uint32_t count = 0;
    if (!recordCountRead(count) || count == 0) {
        return OvString();
    }
    std::string bytes(count, '\0');
    if (dataReadRaw(bytes.data(), count) < count) {
        return OvString();
    }
    return OvString::fromUtf8(bytes);
}

OvBinBuffer OvFile::binBufferRead() {
    if (isText()) {
        const OvString token = textTokenRead();
        return token.empty() ? OvBinBuffer() : OvString::toBinBuffer(token);
    }
    std::uint32_t count = 0;
    if (!recordCountRead(count) || count == 0) {
        return OvBinBuffer();
    }
    OvBinBuffer bytes(count);
    if (dataReadRaw(bytes.data(), count) < count) {
        return OvBinBuffer();
    }
    return bytes;
}

OvBinBuffer OvFile::readAllAsBinBuffer() {
    const std::uint64_t length = lengthGet();
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        OvException::Throw(u"File '%s' is too large to be read whole", name_);
    }
    OvBinBuffer bytes(static_cast<std::uint32_t>(length));
    int error = 0;
    const std::uint64_t done = bytesRead(bytes.data(), length, error);
    if (error != 0) {
        OvException::ThrowOsError(static_cast<std::uint32_t>(error), OvString());
    }
    if (done != length) {
        return OvBinBuffer();
    }
    return bytes;
}

OvString OvFile::readAllAsString() {
    const OvBinBuffer bytes = readAllAsBinBuffer();
    if (bytes.empty()) {
        return OvString();
    }
    if (isText()) {
        return OvString::fromUtf8(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length()));
    }
    return OvString::fromBinBuffer(bytes);
}

std::uint64_t OvFile::stringWrite(const OvString& text) {
    const std::string bytes = OvString::toUtf8(text);
    if (isText()) {
        return bytes.empty() ? 0 : dataWriteRaw(bytes.data(), bytes.size());
    }
    const auto count = static_cast<std::uint32_t>(bytes.size());
    const std::uint64_t countWritten = numberWrite<std::uint32_t>(count);
    if (count == 0) {
        return countWritten;
    }
    return countWritten + dataWriteRaw(bytes.data(), count);
}

std::uint64_t OvFile::binBufferWrite(const OvBinBuffer& buffer) {
    if (isText()) {
        const std::string bytes = OvString::toUtf8(OvString::fromBinBuffer(buffer));
        return dataWriteRaw(bytes.data(), bytes.size()) > 0 ? bytes.size() : 0;
    }
    if (numberWrite<std::uint32_t>(buffer.length()) < 4) {
        return 0;
    }
    if (buffer.empty()) {
        return 4;
    }
    return 4 + dataWriteRaw(buffer.data(), buffer.length());
}

std::uint64_t OvFile::writeAllAsBinBuffer(const OvBinBuffer& buffer) {
    if (buffer.empty()) {
        return 0;
    }
    if (isText()) {
        const std::string bytes = OvString::toUtf8(OvString::fromBinBuffer(buffer));
        return bytesWriteAll(bytes.data(), bytes.size());
    }
    return bytesWriteAll(buffer.data(), buffer.length());
}

std::uint64_t OvFile::writeAllAsString(const OvString& text) {
    const std::string bytes = OvString::toUtf8(text);
    if (bytes.empty()) {
        return 0;
    }
    return bytesWriteAll(bytes.data(), bytes.size());
}
