#include "app/shell/settingsValueRead.h"

#include "framework/codecs/OvAppLog.h"
#include "framework/core/Exception.h"

namespace {

template <class Value, class Convert>
std::optional<Value> keyConvert(const OvStreamIntfPtr& stream, const char16_t* key, Convert convert) {
    const std::optional<OvVariant> value = settingsValueRead(stream, key);
    if (!value) {
        return std::nullopt;
    }
    try {
        return convert(*value);
    } catch (const Exception& failure) {
        appLogPost(1, failure.Message(), OvVariant(key));
        return std::nullopt;
    }
}

} // namespace

std::optional<OvVariant> settingsValueRead(const OvStreamIntfPtr& stream, const char16_t* key) {
    if (!stream->valueExists(key)) {
        return std::nullopt;
    }
    return stream->valueRead(key, OvVariant::nullGet());
}

std::optional<bool> settingsBoolRead(const OvStreamIntfPtr& stream, const char16_t* key) {
    return keyConvert<bool>(stream, key, [](const OvVariant& value) { return value.asBool(); });
}

std::optional<std::int32_t> settingsLongRead(const OvStreamIntfPtr& stream, const char16_t* key) {
    return keyConvert<std::int32_t>(stream, key, [](const OvVariant& value) { return value.asLong(); });
}

std::optional<std::uint32_t> settingsULongRead(const OvStreamIntfPtr& stream, const char16_t* key) {
    return keyConvert<std::uint32_t>(stream, key, [](const OvVariant& value) { return value.asULong(); });
}

std::optional<OvString> settingsStringRead(const OvStreamIntfPtr& stream, const char16_t* key) {
    return keyConvert<OvString>(stream, key, [](const OvVariant& value) { return value.asString(); });
}
