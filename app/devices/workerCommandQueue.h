#pragma once
// The commands an instrument screen hands to its I/O worker: a numeric id with a variant
// payload, taken out in the order they were posted. With de-duplication, a command whose id
// is already waiting is dropped. Any thread may post; the worker is the one consumer. Every
// operation holds the queue's lock for its whole length, and only once.

#include "framework/core/OvMutex.h"
#include "framework/reflection/OvVariant.h"

#include <atomic>
#include <cstdint>
#include <deque>

class workerCommandQueue {
public:
    // Empty; unique is the de-duplication of post.
    explicit workerCommandQueue(bool unique = false);
    workerCommandQueue(const workerCommandQueue&) = delete;
    workerCommandQueue& operator=(const workerCommandQueue&) = delete;

    // Appends the command and a copy of its payload, unless unique is set and a command with
    // the same id is waiting; the test and the append are one hold of the lock.
    void push(std::int32_t id, const OvVariant& payload, bool unique);
    // push with the queue's own de-duplication.
    void post(std::int32_t id, const OvVariant& payload);
    // The same with the payload 0.
    void post(std::int32_t id);
    // Takes out the oldest command; false, outputs untouched, when none is waiting.
    bool pop(std::int32_t& id, OvVariant& payload);
    // Drops every waiting command; always true.
    bool clear();
    bool isEmpty() const;

private:
    struct Command {
        std::int32_t id;
        OvVariant payload;
    };

    mutable OvMutex lock_{OvMutex::ownerTracking};
    std::deque<Command> commands_;
    const bool unique_;
};
