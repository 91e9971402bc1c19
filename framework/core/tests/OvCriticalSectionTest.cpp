// OvCriticalSection is recursive: its holder enters again and leaves once per entry, while
// other threads are kept out until the last leave.

#include "framework/core/OvCriticalSection.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

bool enterableByAnotherThread(OvCriticalSection& section) {
    bool entered = false;
    std::thread([&] {
        entered = section.tryEnter();
        if (entered) {
            section.leave();
        }
    }).join();
    return entered;
}

TEST(OvCriticalSection, HolderEntersAgainAndLeavesOncePerEntry) {
    OvCriticalSection section;
    section.enter();
    EXPECT_TRUE(section.tryEnter());
    {
        const OvCriticalSectionLocker nested(section);
        EXPECT_FALSE(enterableByAnotherThread(section));
    }
    section.leave();
    EXPECT_FALSE(enterableByAnotherThread(section));
    section.leave();
    EXPECT_TRUE(enterableByAnotherThread(section));
}

} // namespace
