#include "framework/streams/OvStreamBinaryCodec.h"

#include "framework/core/OvException.h"

#include <cstring>
#include <string>

namespace OvStreamBinaryCodec {

namespace {

// Little-endian whatever the host: the bytes of the value, lowest first.
template <class T> void numberWrite(OvBinBuffer& buffer, std::uint32_t& position, T value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    ovU8 bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<ovU8>(bits >> (8 * i));
    }
    bytesWrite(buffer, position, bytes, sizeof(T));
}

template <class T>
T numberRead(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end) {
    ovU8 bytes[sizeof(T)];
    bytesRead(buffer, position, end, bytes, sizeof(T));
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

// Checks that count bytes fit between the position and the end (never beyond the buffer) and
// moves past them; answers where they start.
std::uint32_t fieldTake(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end,
                        std::uint32_t count) {
    const std::uint32_t limit = end < buffer.length() ? end : buffer.length();
    if (position > limit || limit - position < count) {
        OvException::Throw(
            u"Error parsing binary stream. Trying to read data beyond the end block.");
    }
    const std::uint32_t start = position;
    position += count;
    return start;
}

void sizedBytesWrite(OvBinBuffer& buffer, std::uint32_t& position, const void* bytes,
                     std::uint32_t count) {
    uint32Write(buffer, position, count);
    if (count != 0) {
        bytesWrite(buffer, position, bytes, count);
    }
}

} // namespace

void bytesWrite(OvBinBuffer& buffer, std::uint32_t& position, const void* bytes,
                std::uint32_t count) {
    if (count > 0xFFFFFFFFu - position) {
        OvException::Throw(u"Binary stream is too large");
    }
    const std::uint32_t end = position + count;
    if (buffer.length() < end) {
        buffer.resize(end);
    }
    std::memcpy(buffer.data() + position, bytes, count);
    position = end;
}

void bytesRead(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end, void* bytes,
               std::uint32_t count) {
    const std::uint32_t start = fieldTake(buffer, position, end, count);
    if (count != 0) {
        std::memcpy(bytes, buffer.data() + start, count);
    }
}

void uint32Write(OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t value) {
    numberWrite(buffer, position, value);
}

std::uint32_t uint32Read(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end) {
    return numberRead<std::uint32_t>(buffer, position, end);
}

void stringWrite(OvBinBuffer& buffer, std::uint32_t& position, const OvString& text) {
    const std::string bytes = text.empty() ? std::string() : OvString::toUtf8(text);
    sizedBytesWrite(buffer, position, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

OvString stringRead(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end) {
    const std::uint32_t count = uint32Read(buffer, position, end);
    if (count == 0) {
        return OvString();
    }
    const std::uint32_t start = fieldTake(buffer, position, end, count);
    return OvString::fromUtf8(
        std::string_view(reinterpret_cast<const char*>(buffer.data()) + start, count));
}

void payloadWrite(OvBinBuffer& buffer, std::uint32_t& position, const OvVariant& value,
                  bool withType) {
    const std::uint32_t type = value.typeGet();
    if (withType) {
        uint32Write(buffer, position, type);
    }
    switch (type) {
    case OvVariant::VAR_BOOL:
        return numberWrite<ovU8>(buffer, position, value.asBool() ? 1 : 0);
    case OvVariant::VAR_BYTE:
        return numberWrite<ovU8>(buffer, position, value.asByte());
    case OvVariant::VAR_CHAR:
        return numberWrite<std::uint32_t>(buffer, position, value.asChar());
    case OvVariant::VAR_UINT:
        return numberWrite<std::uint32_t>(buffer, position, value.asULong());
    case OvVariant::VAR_INT:
        return numberWrite<std::int32_t>(buffer, position, value.asLong());
    case OvVariant::VAR_UINT64:
        return numberWrite<std::uint64_t>(buffer, position, value.asULLong());
    case OvVariant::VAR_INT64:
        return numberWrite<std::int64_t>(buffer, position, value.asLLong());
    case OvVariant::VAR_DOUBLE:
        return numberWrite<double>(buffer, position, value.asDouble());
    case OvVariant::VAR_BIN_BUFFER: {
        const OvBinBuffer bytes = value.asBinBuffer();
        return sizedBytesWrite(buffer, position, bytes.data(), bytes.length());
    }
    case OvVariant::VAR_STRING:
        return stringWrite(buffer, position, value.asString());
    default:
        return;
    }
}

OvVariant payloadRead(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end,
                      std::uint32_t type) {
    switch (type) {
    case OvVariant::VAR_BOOL:
        return OvVariant(numberRead<ovU8>(buffer, position, end) != 0);
    case OvVariant::VAR_BYTE:
        return OvVariant(numberRead<ovU8>(buffer, position, end));
    case OvVariant::VAR_CHAR:
        return OvVariant(static_cast<char16_t>(numberRead<std::uint32_t>(buffer, position, end)));
    case OvVariant::VAR_UINT:
        return OvVariant(numberRead<std::uint32_t>(buffer, position, end));
    case OvVariant::VAR_INT:
        return OvVariant(numberRead<std::int32_t>(buffer, position, end));
    case OvVariant::VAR_UINT64:
        return OvVariant(
            static_cast<unsigned long long>(numberRead<std::uint64_t>(buffer, position, end)));
    case OvVariant::VAR_INT64:
        return OvVariant(static_cast<long long>(numberRead<std::int64_t>(buffer, position, end)));
    case OvVariant::VAR_DOUBLE:
        return OvVariant(numberRead<double>(buffer, position, end));
    case OvVariant::VAR_BIN_BUFFER: {
        const std::uint32_t count = uint32Read(buffer, position, end);
        const std::uint32_t start = fieldTake(buffer, position, end, count);
        return OvVariant(OvBinBuffer(buffer.data() + start, count));
    }
    case OvVariant::VAR_STRING:
        return OvVariant(stringRead(buffer, position, end));
    default:
        return OvVariant();
    }
}

} // namespace OvStreamBinaryCodec
