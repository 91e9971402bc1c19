#pragma once
// Test helpers of the main-loop layer: the event loop run until a condition holds or for a
// time, the clock the timing checks read, and the names of table rows. The test program makes one
// application object for all its tests (UiCoreTestEnvironment.cpp).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace uicoretest {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Generous: the tests run on two cores under the sanitizers.
constexpr milliseconds patience{5000};

// Runs an event loop on the calling thread until the condition holds or the limit has
// passed; true when it held. Nested when called from work the loop runs.
bool spinUntil(const std::function<bool()>& condition, milliseconds limit = patience);
// Runs an event loop for the time.
void spinFor(milliseconds time);

// Milliseconds from one moment to another.
inline long long msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<milliseconds>(to - from).count();
}

// Names the tests of a table after its rows' name fields.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace uicoretest
