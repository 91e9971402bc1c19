#pragma once
// Test equipment of the roads on which a screen talks to its instrument, walked with the
// instrument answering, silent, or unplugged on the way: whatever the road then tells the
// user, it goes on.

#include "platform/ui/MessageBox.h"

#include <string>

namespace shelltest {

enum class lineState { answering, silent, unplugged };

// The state's name for the test names: "Answering", "Silent", "Unplugged".
std::string lineStateName(lineState state);

// Answers Yes to every question and OK to every notice of its lifetime.
class BoxesAccepted {
public:
    BoxesAccepted();
    ~BoxesAccepted();
    BoxesAccepted(const BoxesAccepted&) = delete;
    BoxesAccepted& operator=(const BoxesAccepted&) = delete;

private:
    ui::BoxScript previous_;
};

} // namespace shelltest
