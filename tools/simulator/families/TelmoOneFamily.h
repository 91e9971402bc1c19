#pragma once

#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/DeviceIdentity.h"
#include "tools/simulator/families/GuardedState.h"
#include "tools/simulator/families/TelmoOneBootloader.h"
#include "tools/simulator/families/TelmoOneRecords.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace simulator {

namespace telmoOneRpc {
inline constexpr std::uint16_t identity = 1;
inline constexpr std::uint16_t liveRecord = 2048;
inline constexpr std::uint16_t settingsRead = 2049;
inline constexpr std::uint16_t settingsWrite = 2050;
inline constexpr std::uint16_t doseReset = 2051;
inline constexpr std::uint16_t bootloaderRequest = 2058;
} // namespace telmoOneRpc

// What the pocket dosimeter holds and answers. The records are bytes, so that a test can play any
// length; the encoders of TelmoOneRecords.h make sound ones.
struct TelmoOneState {
    std::vector<std::uint8_t> identity = identityEncode(identityOf(telmoOneTypeId));
    std::vector<std::uint8_t> liveRecord = telmoOneLiveRecordEncode({});
    std::vector<std::uint8_t> settings = telmoOneSettingsEncode({});
    // When each live record was read, oldest first: the pace of the program's refresh period.
    std::vector<std::chrono::steady_clock::time_point> liveReadTimes;
    std::uint32_t doseResets = 0;
    std::uint32_t bootloaderRequests = 0;
    TelmoOneBootloaderSetup bootloader;
};

// The TelmoOne pocket dosimeter: installs its procedures and its bootloader into a simulator, and
// holds the state that tests set and read. The simulator may outlive it.
class TelmoOneFamily {
public:
    explicit TelmoOneFamily(Simulator& simulator);

    TelmoOneState stateGet() const { return state_->get(); }
    // Changes the state at once, under the lock the procedures take.
    void stateChange(const std::function<void(TelmoOneState&)>& change) { state_->access(change); }

private:
    std::shared_ptr<GuardedState<TelmoOneState>> state_;
};

} // namespace simulator
