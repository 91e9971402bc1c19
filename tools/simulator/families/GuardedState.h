#pragma once

#include <mutex>

namespace simulator {

// An instrument's state shared by the test's thread and the simulator's thread, each access under
// one lock.
template <class State> class GuardedState {
public:
    explicit GuardedState(State state) : state_(std::move(state)) {}

    State get() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return state_;
    }

    // Runs the function on the state under the lock and gives its result.
    template <class Function> auto access(Function&& function) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return function(state_);
    }

private:
    mutable std::mutex mutex_;
    State state_;
};

} // namespace simulator
