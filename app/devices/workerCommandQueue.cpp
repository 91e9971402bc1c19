#include "app/devices/workerCommandQueue.h"

#include "app/devices/workerQueueLock.h"

#include <algorithm>

workerCommandQueue::workerCommandQueue(bool unique) : unique_(unique) {}

void workerCommandQueue::push(std::int32_t id, const OvVariant& payload, bool unique) {
    workerQueueLock hold(lock_);
    const auto sameId = [id](const Command& waiting) { return waiting.id == id; };
    if (unique && std::any_of(commands_.begin(), commands_.end(), sameId)) {
        return;
    }
    commands_.push_back({id, payload});
}

void workerCommandQueue::post(std::int32_t id, const OvVariant& payload) {
    push(id, payload, unique_);
}

void workerCommandQueue::post(std::int32_t id) {
    post(id, OvVariant(0));
}

bool workerCommandQueue::pop(std::int32_t& id, OvVariant& payload) {
    workerQueueLock hold(lock_);
    if (commands_.empty()) {
        return false;
    }
    id = commands_.front().id;
    payload = std::move(commands_.front().payload);
    commands_.pop_front();
    return true;
}

bool workerCommandQueue::clear() {
    workerQueueLock hold(lock_);
    commands_.clear();
    return true;
}

bool workerCommandQueue::isEmpty() const {
    workerQueueLock hold(lock_);
    return commands_.empty();
}
