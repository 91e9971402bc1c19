// The last OS error of the calling thread, and its text.

#include "framework/codecs/OvOsErrorCode.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <thread>

namespace {

TEST(OvOsErrorCode, TheFailingCallsCodeOfThisThread) {
    ASSERT_EQ(open("/nonexistent/ov-codecs-test", O_RDONLY), -1);
    EXPECT_EQ(osErrorCodeGet(), static_cast<std::uint32_t>(ENOENT));
    EXPECT_FALSE(osErrorStringGet(osErrorCodeGet()).empty());

    std::uint32_t other = 0;
    std::thread([&other] {
        errno = EACCES;
        other = osErrorCodeGet();
    }).join();
    EXPECT_EQ(other, static_cast<std::uint32_t>(EACCES));
    EXPECT_NE(osErrorCodeGet(), static_cast<std::uint32_t>(EACCES));
}

} // namespace
