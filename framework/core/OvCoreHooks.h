#pragma once
// Services that higher subsystems install into the core at start-up, so that the core
// links without them: the message catalogue lookup and the "applog" event post.

#include "framework/core/OvString.h"

#include <cstdint>

class OvVariant;

namespace OvCoreHooks {

using TranslateFn = OvString (*)(const OvString& source);
using LogPostFn = void (*)(std::int32_t level, const OvString& text, const OvVariant& data);

// Installs the catalogue lookup; null restores the identity lookup.
void translatorSet(TranslateFn translator);
// The source's translation in the current language, or the source itself.
OvString translate(const OvString& source);

// Installs the "applog" poster; null drops log lines.
void logPosterSet(LogPostFn poster);
void logPost(std::int32_t level, const OvString& text, const OvVariant& data);

} // namespace OvCoreHooks
