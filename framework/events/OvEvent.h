#pragma once
// The unit that travels through the event dispatcher: category, id, post time, flags and a
// payload. Reflected as "OvEvent", so an event can also be made, read and consumed by name.
// Category, id and timestamp never change after construction and are read without the lock;
// flags and payload are guarded by the event's own lock.

#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvString.h"
#include "framework/datetime/OvDateTime.h"
#include "framework/events/OvEventIntf.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvEvent : public OvReflectedRc<OvEvent, OvEventIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvEvent";
    // What an event posted without a category carries.
    static constexpr const char16_t* defaultCategory = u"generic";

    // Timestamp now, flags 0; an empty category becomes "generic".
    OvEvent(const OvString& category, std::uint32_t id, const OvVariant& payload);

    // A new event held by its only reference.
    static OvEventIntfPtr create(const OvString& category, std::uint32_t id,
                                 const OvVariant& payload);
    static const OvClassDescriptor& classInfoGetStatic();

    const OvDateTime& timestampGet() const override { return timestamp_; }
    const OvString& categoryGet() const override { return category_; }
    std::uint32_t idGet() const override { return id_; }
    std::uint32_t flagsGet() const override;
    void flagsSet(std::uint32_t flags) override;
    void consume() override;
    OvVariant payloadGet() const override;
    void payloadSet(const OvVariant& payload) override;

private:
    // The reflected class methods "new", with and without a payload.
    static OvBaseIntfPtr reflectedCreate(const OvString& category, std::uint32_t id);
    static OvBaseIntfPtr reflectedCreate(const OvString& category, std::uint32_t id,
                                         const OvVariant& payload);

    // Readers of the reflected properties.
    OvString categoryRead() const { return category_; }
    // A new date-time object each time, holding the post time.
    OvVariant timestampRead() const;

    mutable OvCriticalSection lock_;
    const OvDateTime timestamp_;
    const OvString category_;
    const std::uint32_t id_;
    std::uint32_t flags_ = 0;
    OvVariant payload_;
};
