#include "app/devices/telmoOneEvents.h"

#include "framework/events/OvEventDispatcher.h"

void telmoOneEventPost(telmoOneEvent id) {
    telmoOneEventDataPost(id, OvVariant());
}

void telmoOneEventDataPost(telmoOneEvent id, const OvVariant& payload) {
    OvEventDispatcher::eventPost(telmoOneEventCategory, static_cast<std::uint32_t>(id), payload);
}
