#include "framework/core/OvCoreHooks.h"

#include <atomic>

namespace OvCoreHooks {
namespace {

std::atomic<TranslateFn> translator{nullptr};
std::atomic<LogPostFn> logPoster{nullptr};
std::atomic<MainThreadWaitFn> mainThreadWaiter{nullptr};

} // namespace

void translatorSet(TranslateFn fn) {
    translator = fn;
}

OvString translate(const OvString& source) {
    const TranslateFn fn = translator;
    return fn != nullptr ? fn(source) : source;
}

void logPosterSet(LogPostFn fn) {
    logPoster = fn;
}

void logPost(std::int32_t level, const OvString& text, const OvVariant& data) {
    const LogPostFn fn = logPoster;
    if (fn != nullptr) {
        fn(level, text, data);
    }
}

void mainThreadWaitSet(MainThreadWaitFn fn) {
    mainThreadWaiter = fn;
}

bool mainThreadWait(const std::function<bool()>& done) {
    const MainThreadWaitFn fn = mainThreadWaiter;
    return fn != nullptr && fn(done);
}

} // namespace OvCoreHooks
