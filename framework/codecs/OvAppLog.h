#pragma once
// The application log: a line is a level, a message and a data value, handed to the "applog"
// poster that the event subsystem installs (OvCoreHooks::logPosterSet), which posts it as an
// event of category "applog" with the level as id and [message, data] as payload. Without a
// poster the line is dropped. Never throws, so it may be called while an exception is built.

#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

void appLogPost(std::int32_t level, const OvString& message, const OvVariant& data) noexcept;
void appLogLevel1Post(const OvString& message, const OvVariant& data) noexcept;
void appLogLevel2Post(const OvString& message, const OvVariant& data) noexcept;
