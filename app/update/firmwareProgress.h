#pragma once
// Where a bootloader client reports how far a flashing has come, free of any widget: the
// client writes it on the updater thread, the dialog's timer reads it on the GUI thread.

#include <atomic>
#include <cstdint>

struct firmwareProgress {
    std::atomic<std::int32_t> minimum{0};
    std::atomic<std::int32_t> maximum{100};
    std::atomic<std::int32_t> value{0};
};
