#include "app/shell/testing/SimulatedInstruments.h"

#include "app/devices/testing/DeviceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shelltest {

namespace {

// A real line: the instrument hears only what is sent at its rate, so that the probe of a
// family's running instrument does not disturb a waiting bootloader.
// Its gap is patient: on a busy machine the program's thread can pause between a request's
// header and its data for longer than an instrument waits.
simulator::SimulatorOptions realLine() {
    simulator::SimulatorOptions options;
    options.lineRateChecked = true;
    options.dataGapMs = devicetest::SimulatedPort::patientAnswerMs;
    return options;
}

} // namespace

SimulatedInstrument::SimulatedInstrument(family kind, mode state) : line(realLine()) {
    if (kind == family::px420) {
        px420 = std::make_unique<simulator::Px420Family>(line);
        description = "VELNIK PX420 Radon Monitor";
    } else {
        telmoOne = std::make_unique<simulator::TelmoOneFamily>(line);
        description = "VELNIK TELMO ONE Dosimeter";
    }
    if (state == mode::bootloader) {
        line.modeSet(simulator::SimulatorMode::bootloader);
    }
}

PortHeldElsewhere::PortHeldElsewhere(const SimulatedInstrument& instrument)
    : fd_(::open(instrument.line.slavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0);
}

PortHeldElsewhere::~PortHeldElsewhere() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

PluggedInstruments::~PluggedInstruments() {
    unsetenv("TELMOLAB_EXTRA_PORTS");
}

SimulatedInstrument& PluggedInstruments::plugIn(family kind, mode state) {
    instruments_.push_back(std::make_unique<SimulatedInstrument>(kind, state));
    return *instruments_.back();
}

void PluggedInstruments::unplug(std::initializer_list<SimulatedInstrument*> unplugged) {
    for (SimulatedInstrument* instrument : unplugged) {
        instrument->line.lineDrop();
        std::erase_if(instruments_, [&](const auto& held) { return held.get() == instrument; });
    }
}

void PluggedInstruments::environmentPublish() const {
    setenv("TELMOLAB_EXTRA_PORTS", portPairsGet().c_str(), 1);
}

std::string PluggedInstruments::portPairsGet() const {
    std::string pairs;
    for (const auto& instrument : instruments_) {
        pairs += instrument->line.slavePath() + "=" + instrument->description + ";";
    }
    return pairs;
}

} // namespace shelltest
