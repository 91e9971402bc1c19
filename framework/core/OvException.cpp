#include "framework/core/OvException.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvOsErrorText.h"

OvException::OvException(std::uint32_t code, std::uint32_t severity, std::uint32_t facility,
                         const OvString& message, const OvBaseIntfPtr& data)
    // The base keeps the text up to the first zero unit, as generic handlers show it.
    : Exception(OvString(message.units())), message_(message),
      payload_(OvVariant::VAR_VARIANT_COLLECTION), severity_(severity), facility_(facility),
      code_(code), data_(data) {
    logPost();
}

void OvException::logPost() const noexcept {
    // Logging never stops a throw: whatever fails here is dropped.
    try {
        const OvBaseIntfPtr data = dataGet();
        const OvString debug = data.isNull() ? OvString(u"None") : data->classNameGet();
        // Signed, as "%d" reads them: a code with the top bit set (an HRESULT-like failure)
        // would otherwise fail its conversion and lose the line.
        const OvString line = OvString::format(
            OvLocale::defaultGet(), u"Code: %d, severity: %d, facility: %d, debug: '%s'",
            OvVariant(static_cast<std::int32_t>(code_)),
            OvVariant(static_cast<std::int32_t>(severity_)),
            OvVariant(static_cast<std::int32_t>(facility_)), OvVariant(debug));
        OvCoreHooks::logPost(severity_ == 0 ? 1 : 2, message_, OvVariant(line));
    } catch (...) {
    }
}

void OvException::throwMessage(std::uint32_t code, std::uint32_t severity, std::uint32_t facility,
                               const OvString& message) {
    // Every thrower attaches no data: a null pointer with the own flag set.
    throw OvException(code, severity, facility, message, OvBaseIntfPtr(nullptr, true, false));
}

void OvException::ThrowOsError(std::uint32_t osCode, const OvString& context) {
    ThrowOsError(osCode, osErrorStringGet(osCode), context);
}

void OvException::ThrowOsError(std::uint32_t osCode, const OvString& osText,
                               const OvString& context) {
    if (context.empty()) {
        ThrowCoded(osCode, 1, facilityOs, osText.c_str());
    }
    ThrowCoded(osCode, 1, facilityOs, context.c_str(), osText);
}

void OvException::ThrowNoValue() {
    ThrowCoded(0, 1, facilityGeneric, OvCoreHooks::translate(u"No value exists").c_str());
}

void OvException::ThrowNotIndexed() {
    ThrowCoded(0, 1, facilityGeneric,
               OvCoreHooks::translate(u"Item is not of indexed type").c_str());
}

void OvException::ThrowNotSupportedForType(const OvString& operation) {
    if (operation.empty()) {
        ThrowCoded(0, 1, facilityGeneric,
                   OvCoreHooks::translate(u"Operation is not supported for this type").c_str());
    }
    ThrowCoded(0, 1, facilityGeneric,
               OvCoreHooks::translate(u"Operation '%s' is not supported for this type").c_str(),
               operation);
}

void OvException::ThrowDivisionByZero() {
    ThrowCoded(0, 1, facilityNumeric,
               OvCoreHooks::translate(u"Division by zero encountered").c_str());
}

void OvException::ThrowAttributeNotFound(const OvString& attribute, const OvString& owner) {
    ThrowCoded(0, 1, facilityGeneric,
               OvCoreHooks::translate(u"Attribute '%s' could not be found in '%s'").c_str(),
               attribute, owner);
}

void OvException::ThrowNotObject() {
    ThrowCoded(0, 1, facilityGeneric,
               OvCoreHooks::translate(u"Value is not an object instance").c_str());
}

void OvException::ThrowNotReflected() {
    ThrowCoded(0, 1, facilityGeneric,
               OvCoreHooks::translate(u"Object is not of reflected kind").c_str());
}
