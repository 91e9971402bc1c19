#pragma once
// Values of a settings file read for use: a key the current section lacks gives none, and so
// does a value that does not convert (a hand-edited or foreign file), which is logged and
// leaves the value in force to the caller.
//
//   hintsEnabled_ = settingsBoolRead(stream, u"Hints").value_or(hintsEnabled_);

#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamIntf.h"

#include <cstdint>
#include <optional>

// The key's value as stored, when the current section holds it.
std::optional<OvVariant> settingsValueRead(const OvStreamIntfPtr& stream, const char16_t* key);

std::optional<bool> settingsBoolRead(const OvStreamIntfPtr& stream, const char16_t* key);
std::optional<std::int32_t> settingsLongRead(const OvStreamIntfPtr& stream, const char16_t* key);
std::optional<std::uint32_t> settingsULongRead(const OvStreamIntfPtr& stream, const char16_t* key);
std::optional<OvString> settingsStringRead(const OvStreamIntfPtr& stream, const char16_t* key);
