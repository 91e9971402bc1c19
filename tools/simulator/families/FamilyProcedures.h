#pragma once

// What the procedures of both instrument families share: procedures that work on the family's
// guarded state, and the wire forms of their answers.

#include "tools/simulator/RpcProcedures.h"
#include "tools/simulator/RpcSignatures.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/WireReader.h"
#include "tools/simulator/WireWriter.h"
#include "tools/simulator/families/GuardedState.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace simulator {

inline RpcAnswer byteArrayAnswer(const std::vector<std::uint8_t>& bytes) {
    return RpcAnswer::success(WireWriter().byteArray(bytes).bytes());
}

inline RpcAnswer boolAnswer(bool value) {
    return RpcAnswer::success(WireWriter().u8(value ? 1 : 0).bytes());
}

inline RpcAnswer u16Answer(std::uint16_t value) {
    return RpcAnswer::success(WireWriter().u16(value).bytes());
}

// The refusal of a first parameter whose value the instrument does not take.
inline RpcAnswer firstParameterRefused() {
    return RpcAnswer::failure(rpcStatus::parameterValue);
}

// Replaces a record by the byte array of the call when it holds the record's size; refuses any
// other length and keeps the record.
inline RpcAnswer recordReplace(std::vector<std::uint8_t>& record, std::size_t size,
                               const RpcCall& call) {
    std::vector<std::uint8_t> written = WireReader(call.parameters).byteArray();
    if (written.size() != size) {
        return firstParameterRefused();
    }
    record = std::move(written);
    return RpcAnswer::success();
}

// Sets a procedure that runs on the state under its lock. The handler shares the state, so the
// simulator may outlive the family that installed it.
template <class State, class Procedure>
void stateProcedureSet(Simulator& simulator, std::uint16_t rpcId, std::uint16_t signatureId,
                       std::shared_ptr<GuardedState<State>> state, Procedure procedure) {
    simulator.procedureSet(
        rpcId, signatureId, [state = std::move(state), procedure](const RpcCall& call) {
            return state->access([&](State& held) { return procedure(held, call); });
        });
}

// Sets a procedure that answers one record of the state as a byte array.
template <class State>
void recordReadSet(Simulator& simulator, std::uint16_t rpcId,
                   std::shared_ptr<GuardedState<State>> state,
                   std::vector<std::uint8_t> State::*record) {
    stateProcedureSet(
        simulator, rpcId, rpcSignature::ovBA_RpcSig, std::move(state),
        [record](const State& held, const RpcCall&) { return byteArrayAnswer(held.*record); });
}

// Sets a procedure that replaces one record of the state by a byte array of the record's size.
template <class State>
void recordWriteSet(Simulator& simulator, std::uint16_t rpcId,
                    std::shared_ptr<GuardedState<State>> state,
                    std::vector<std::uint8_t> State::*record, std::size_t size) {
    stateProcedureSet(simulator, rpcId, rpcSignature::VOID_RpcSig_ovBA, std::move(state),
                      [record, size](State& held, const RpcCall& call) {
                          return recordReplace(held.*record, size, call);
                      });
}

} // namespace simulator
