#include "tools/simulator/families/TelmoOneFamily.h"

#include "tools/simulator/RpcSignatures.h"
#include "tools/simulator/WireReader.h"
#include "tools/simulator/families/FamilyProcedures.h"

#include <algorithm>

namespace simulator {

namespace {

using State = TelmoOneState;
using SharedState = std::shared_ptr<GuardedState<State>>;

RpcAnswer liveRecordRead(State& state, const RpcCall&) {
    state.liveReadTimes.push_back(std::chrono::steady_clock::now());
    return byteArrayAnswer(state.liveRecord);
}

// Zeroes the accumulated dose of the live record, as far as the record reaches.
RpcAnswer doseReset(State& state, const RpcCall&) {
    std::vector<std::uint8_t>& record = state.liveRecord;
    const std::size_t first = std::min(record.size(), telmoOneDoseOffset);
    const std::size_t end = std::min(record.size(), telmoOneDoseOffset + telmoOneDoseSize);
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(first),
              record.begin() + static_cast<std::ptrdiff_t>(end), 0);
    ++state.doseResets;
    return RpcAnswer::success();
}

void proceduresInstall(Simulator& simulator, const SharedState& state) {
    using namespace rpcSignature;
    recordReadSet(simulator, telmoOneRpc::identity, state, &State::identity);
    recordReadSet(simulator, telmoOneRpc::settingsRead, state, &State::settings);
    recordWriteSet(simulator, telmoOneRpc::settingsWrite, state, &State::settings,
                   telmoOneSettingsSize);
    stateProcedureSet(simulator, telmoOneRpc::liveRecord, ovBA_RpcSig, state, liveRecordRead);
    stateProcedureSet(simulator, telmoOneRpc::doseReset, VOID_RpcSig, state, doseReset);
}

// The request is answered first; the bytes after it go to the bootloader.
void bootloaderInstall(Simulator& simulator, const SharedState& state) {
    simulator.bootloaderSet(telmoOneBootloader(
        [state] { return state->access([](const State& held) { return held.bootloader; }); }));
    simulator.procedureSet(telmoOneRpc::bootloaderRequest, rpcSignature::ovBL_RpcSig,
                           [state, &simulator](const RpcCall&) {
                               state->access([](State& held) { ++held.bootloaderRequests; });
                               simulator.bootloaderEnter();
                               return boolAnswer(true);
                           });
}

} // namespace

TelmoOneFamily::TelmoOneFamily(Simulator& simulator)
    : state_(std::make_shared<GuardedState<TelmoOneState>>(TelmoOneState{})) {
    proceduresInstall(simulator, state_);
    bootloaderInstall(simulator, state_);
}

} // namespace simulator
