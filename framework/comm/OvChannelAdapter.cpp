#include "framework/comm/OvChannelAdapter.h"

void channelAdapterInit(channelAdapter* adapter, void* owner) {
    if (adapter == nullptr) {
        return;
    }
    *adapter = channelAdapter{};
    adapter->owner = owner;
}
