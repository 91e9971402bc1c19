#pragma once
// Binds work handed to the main thread to the lifetime of its owner. An owner keeps one as a
// member; work queued for it runs only while the context exists. Destroying the context drops
// what is still queued and waits for work of it that is running on the main thread meanwhile,
// so destroy it on the main thread or from a thread the main thread is not waiting for.
//
//   class Worker {
//       OvMainThreadContext mainThread_;
//       void report() { OvMainThread::post(mainThread_, [this] { ... }); }
//   };

#include <functional>
#include <memory>

class OvMainThreadContext {
public:
    OvMainThreadContext();
    ~OvMainThreadContext();
    OvMainThreadContext(const OvMainThreadContext&) = delete;
    OvMainThreadContext& operator=(const OvMainThreadContext&) = delete;

    // A reference to the context that may outlive it.
    class Handle {
    public:
        // Runs the work through the guard on the calling thread while the context exists;
        // false when it is gone.
        bool run(const std::function<void()>& work) const;

    private:
        friend class OvMainThreadContext;
        struct Anchor;
        explicit Handle(std::weak_ptr<Anchor> anchor) : anchor_(std::move(anchor)) {}
        std::weak_ptr<Anchor> anchor_;
    };

    Handle handleGet() const { return Handle(anchor_); }

private:
    std::shared_ptr<Handle::Anchor> anchor_;
};
