#pragma once
// Root of the program's exception classes: holds the message that generic handlers show.
// Not derived from std::exception, so standard handlers never catch it.

#include "framework/core/OvString.h"

class Exception {
public:
    explicit Exception(const OvString& message) : message_(message) {}
    virtual ~Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;

    // The message as it stood at construction.
    const OvString& Message() const noexcept { return message_; }

private:
    OvString message_;
};
