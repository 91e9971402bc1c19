#include "tools/simulator/families/Px420Family.h"

#include "tools/simulator/RpcSignatures.h"
#include "tools/simulator/WireReader.h"
#include "tools/simulator/families/FamilyProcedures.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

namespace simulator {

namespace {

using State = Px420State;
using SharedState = std::shared_ptr<GuardedState<State>>;

RpcAnswer clockRead(const State& state, const RpcCall&) {
    return RpcAnswer::success(WireWriter().u64(static_cast<std::uint64_t>(state.clock)).bytes());
}

RpcAnswer clockWrite(State& state, const RpcCall& call) {
    state.clock = static_cast<std::int64_t>(WireReader(call.parameters).u64());
    return boolAnswer(true);
}

RpcAnswer measurementStateRead(const State& state, const RpcCall&) {
    return u16Answer(state.measurementState);
}

RpcAnswer measurementControl(State& state, const RpcCall& call) {
    const std::uint16_t word = WireReader(call.parameters).u16();
    if (word < px420Measurement::stopped || word > px420Measurement::controlLast) {
        return firstParameterRefused();
    }
    state.measurementState = word;
    return RpcAnswer::success();
}

RpcAnswer recordCount(const State& state, const RpcCall&) {
    return u16Answer(static_cast<std::uint16_t>(
        std::min<std::size_t>(state.records.size(), std::numeric_limits<std::uint16_t>::max())));
}

RpcAnswer recordsErase(State& state, const RpcCall&) {
    if (state.eraseAccepted) {
        state.records.clear();
    }
    return boolAnswer(state.eraseAccepted);
}

// The records of one page, back to back; a page past the last record is refused.
RpcAnswer recordPage(const State& state, const RpcCall& call) {
    const std::size_t first = WireReader(call.parameters).u16() * px420RecordsPerPage;
    if (first >= state.records.size()) {
        return firstParameterRefused();
    }
    const std::size_t end = std::min(first + px420RecordsPerPage, state.records.size());
    std::vector<std::uint8_t> page;
    for (std::size_t i = first; i < end; ++i) {
        page.insert(page.end(), state.records[i].begin(), state.records[i].end());
    }
    return byteArrayAnswer(page);
}

void recordReadsInstall(Simulator& simulator, const SharedState& state) {
    recordReadSet(simulator, px420Rpc::identity, state, &State::identity);
    recordReadSet(simulator, px420Rpc::status, state, &State::status);
    recordReadSet(simulator, px420Rpc::liveBlock, state, &State::liveBlock);
    recordReadSet(simulator, px420Rpc::settingsRead, state, &State::settings);
    recordWriteSet(simulator, px420Rpc::settingsWrite, state, &State::settings, px420SettingsSize);
}

void commandsInstall(Simulator& simulator, const SharedState& state) {
    using namespace rpcSignature;
    stateProcedureSet(simulator, px420Rpc::clockRead, ovDT_RpcSig, state, clockRead);
    stateProcedureSet(simulator, px420Rpc::clockWrite, ovBL_RpcSig_ovDT, state, clockWrite);
    stateProcedureSet(simulator, px420Rpc::measurementState, ovU16_RpcSig, state,
                      measurementStateRead);
    stateProcedureSet(simulator, px420Rpc::measurementControl, VOID_RpcSig_ovU16, state,
                      measurementControl);
    stateProcedureSet(simulator, px420Rpc::recordCount, ovU16_RpcSig, state, recordCount);
    stateProcedureSet(simulator, px420Rpc::erase, ovBL_RpcSig, state, recordsErase);
    stateProcedureSet(simulator, px420Rpc::recordPage, ovBA_RpcSig_ovU16, state, recordPage);
}

// The seconds the request names; 0 names none, and the bootloader waits its own stay. The
// program names none.
std::optional<std::chrono::milliseconds> bootloaderStayOf(std::uint32_t seconds) {
    if (seconds == 0) {
        return std::nullopt;
    }
    return std::chrono::seconds(seconds);
}

// The request is answered first; the bytes after it go to the bootloader.
void bootloaderInstall(Simulator& simulator, const SharedState& state) {
    simulator.bootloaderSet(px420Bootloader([state] {
        return state->access([](const State& held) { return held.informationBlock; });
    }));
    simulator.procedureSet(
        px420Rpc::bootloaderRequest, rpcSignature::VOID_RpcSig_ovU32,
        [state, &simulator](const RpcCall& call) {
            const std::uint32_t seconds = WireReader(call.parameters).u32();
            state->access([seconds](State& held) { held.bootloaderRequestSeconds = seconds; });
            simulator.bootloaderEnter(bootloaderStayOf(seconds));
            return RpcAnswer::success();
        });
}

} // namespace

Px420Family::Px420Family(Simulator& simulator)
    : state_(std::make_shared<GuardedState<Px420State>>(Px420State{})) {
    recordReadsInstall(simulator, state_);
    commandsInstall(simulator, state_);
    bootloaderInstall(simulator, state_);
}

} // namespace simulator
