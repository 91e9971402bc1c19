#pragma once
// The one exception type of the framework and the application, with its throw helpers.
// Constructing one posts an "applog" event describing it. Thrown by value, caught by
// reference; derived from our root Exception, never from std::exception.

#include "framework/core/Exception.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvException : public Exception {
public:
    static constexpr std::uint32_t facilityGeneric = 0x10000;
    static constexpr std::uint32_t facilityOs = 0x10001;
    static constexpr std::uint32_t facilityNumeric = 0x10002;
    static constexpr std::uint32_t facilityRpc = 0x10005;

    // Severity 0 logs at level 1, any other at level 2.
    OvException(std::uint32_t code, std::uint32_t severity, std::uint32_t facility,
                const OvString& message, const OvBaseIntfPtr& data);
    ~OvException() override = default;
    OvException(const OvException&) = default;

    std::uint32_t codeGet() const noexcept { return code_; }
    std::uint32_t severityGet() const noexcept { return severity_; }
    std::uint32_t facilityGet() const noexcept { return facility_; }
    const OvString& messageGet() const noexcept { return message_; }
    OvBaseIntfPtr dataGet() const { return data_; }

    // Code 0, severity 1, generic facility; the pattern always passes through the formatter,
    // which leaves it unchanged when there are no arguments.
    template <class... Args>
    requires(sizeof...(Args) <= 5)
        [[noreturn]] static void Throw(const char16_t* pattern, const Args&... args) {
        ThrowCoded(0, 1, facilityGeneric, pattern, args...);
    }

    template <class... Args>
    requires(sizeof...(Args) <= 5)
        [[noreturn]] static void ThrowCoded(std::uint32_t code, std::uint32_t severity,
                                            std::uint32_t facility, const char16_t* pattern,
                                            const Args&... args) {
        throwMessage(code, severity, facility,
                     OvString::format(OvLocale::defaultGet(), pattern, OvVariant(args)...));
    }

    // Facility OS; the message is the OS text, or the context formatted with it when the
    // context is not empty.
    [[noreturn]] static void ThrowOsError(std::uint32_t osCode, const OvString& context);
    [[noreturn]] static void ThrowOsError(std::uint32_t osCode, const OvString& osText,
                                          const OvString& context);
    // Fixed messages, translated before they are raised.
    [[noreturn]] static void ThrowNoValue();
    [[noreturn]] static void ThrowNotIndexed();
    [[noreturn]] static void ThrowNotSupportedForType(const OvString& operation);
    [[noreturn]] static void ThrowDivisionByZero();
    [[noreturn]] static void ThrowAttributeNotFound(const OvString& attribute,
                                                    const OvString& owner);
    [[noreturn]] static void ThrowNotObject();
    [[noreturn]] static void ThrowNotReflected();

protected:
    // Reachable by subclass constructors, which may add their call details; changes made
    // there reach neither the base's message nor the log event.
    OvString message_;
    OvVariant payload_;

private:
    [[noreturn]] static void throwMessage(std::uint32_t code, std::uint32_t severity,
                                          std::uint32_t facility, const OvString& message);
    void logPost() const noexcept;

    std::uint32_t severity_;
    std::uint32_t facility_;
    std::uint32_t code_;
    OvBaseIntfPtr data_;
};
