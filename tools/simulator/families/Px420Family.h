#pragma once

#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/DeviceIdentity.h"
#include "tools/simulator/families/GuardedState.h"
#include "tools/simulator/families/Px420Bootloader.h"
#include "tools/simulator/families/Px420Records.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace simulator {

namespace px420Rpc {
inline constexpr std::uint16_t identity = 1;
inline constexpr std::uint16_t clockWrite = 6;
inline constexpr std::uint16_t clockRead = 7;
inline constexpr std::uint16_t bootloaderRequest = 10;
inline constexpr std::uint16_t status = 11;
inline constexpr std::uint16_t measurementState = 2048;
inline constexpr std::uint16_t measurementControl = 2049;
inline constexpr std::uint16_t liveBlock = 2052;
inline constexpr std::uint16_t recordCount = 2054;
inline constexpr std::uint16_t erase = 2055;
inline constexpr std::uint16_t recordPage = 2056;
inline constexpr std::uint16_t settingsRead = 2057;
inline constexpr std::uint16_t settingsWrite = 2058;
} // namespace px420Rpc

// Stored records per page: as many 32-byte records as the largest RPC value holds.
inline constexpr std::size_t px420RecordsPerPage = 15;

// Measurement control words; the state word takes the last one accepted.
namespace px420Measurement {
inline constexpr std::uint16_t stopped = 1;
inline constexpr std::uint16_t running = 2;
inline constexpr std::uint16_t controlLast = 4;
} // namespace px420Measurement

// What the radon monitor holds and answers. The records are bytes, so that a test can play any
// length; the encoders of Px420Records.h make sound ones.
struct Px420State {
    std::vector<std::uint8_t> identity = identityEncode(identityOf(px420TypeId));
    std::vector<std::uint8_t> status = px420StatusEncode({});
    std::vector<std::uint8_t> liveBlock = px420LiveBlockEncode({});
    std::vector<std::uint8_t> settings = px420SettingsEncode({});
    // The instrument clock (milliseconds since 2000-01-01 local time); it stands still between
    // settings, so that reads are exact.
    std::int64_t clock = 0;
    std::uint16_t measurementState = px420Measurement::stopped;
    // The stored records, oldest first; the record count is their number (at most 65535).
    std::vector<std::vector<std::uint8_t>> records;
    // Whether an erase empties the store and answers true, or keeps it and answers false.
    bool eraseAccepted = true;
    std::vector<std::uint8_t> informationBlock = px420InformationEncode({});
    // The argument of the last bootloader request; none before the first.
    std::optional<std::uint32_t> bootloaderRequestSeconds;
};

// The PX420 radon monitor: installs its procedures and its bootloader into a simulator, and holds
// the state that tests set and read. The simulator may outlive it.
class Px420Family {
public:
    explicit Px420Family(Simulator& simulator);

    Px420State stateGet() const { return state_->get(); }
    // Changes the state at once, under the lock the procedures take.
    void stateChange(const std::function<void(Px420State&)>& change) { state_->access(change); }

private:
    std::shared_ptr<GuardedState<Px420State>> state_;
};

} // namespace simulator
