#pragma once
// A simulated PX420 for the benchmarks: its store filled with numbered records, an RPC master,
// active, on a UART channel to its port, and the program's worker on that master.

#include "app/devices/deviceScreenTexts.h"
#include "app/devices/px420IoWorker.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvRpcMaster.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/Px420Family.h"

#include <cstdint>

inline void benchRecordsStore(simulator::Px420Family& px420, std::uint32_t count) {
    px420.stateChange([count](simulator::Px420State& stored) {
        for (std::uint32_t index = 0; index < count; ++index) {
            simulator::Px420StoredRecord record;
            record.reading.seriesId = static_cast<std::uint16_t>(index / 100);
            record.reading.pointIndex = static_cast<std::uint16_t>(index % 100);
            stored.records.push_back(simulator::px420StoredRecordEncode(record));
        }
    });
}

inline OvRpcMasterIntfPtr benchMasterOn(const simulator::Simulator& instrument) {
    const OvChannelIoIntfPtr channel = ovCreate<OvChannelIoIntf, OvChannelIoUart>();
    dynamic_cast<OvChannelIoUart&>(*channel.get()).portSet(OvString::fromUtf8(instrument.slavePath()));
    OvRpcMasterIntfPtr master = OvRpcMaster::create();
    master->channelSet(channel);
    master->activate();
    return master;
}

// The worker, not yet started, on a simulated PX420 that stores the records.
struct BenchPx420Worker {
    explicit BenchPx420Worker(std::uint32_t records) { benchRecordsStore(px420, records); }

    simulator::Simulator instrument;
    simulator::Px420Family px420{instrument};
    OvRpcMasterIntfPtr master = benchMasterOn(instrument);
    deviceScreenTexts texts;
    px420IoWorker worker{texts, &master};
};
