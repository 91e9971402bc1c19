#pragma once
// Services that higher subsystems install into the core at start-up, so that the core
// links without them: the message catalogue lookup, the "applog" event post and the main
// thread's wait for a worker it stops.

#include "framework/core/OvString.h"

#include <cstdint>
#include <functional>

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

// Waits on the main thread until done() is true; false, without waiting, on any other thread.
using MainThreadWaitFn = bool (*)(const std::function<bool()>& done);

// Installs the main loop's wait; null: no thread waits through it.
void mainThreadWaitSet(MainThreadWaitFn wait);
// Waits through the installed wait when the calling thread is the main thread, which may be
// serving a worker that waits for it; false when the caller must wait by itself.
bool mainThreadWait(const std::function<bool()>& done);

} // namespace OvCoreHooks
