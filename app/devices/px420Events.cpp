#include "app/devices/px420Events.h"

#include "framework/events/OvEventDispatcher.h"

void px420EventPost(px420Event id) {
    px420EventDataPost(id, OvVariant());
}

void px420EventDataPost(px420Event id, const OvVariant& payload) {
    OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(id), payload);
}
