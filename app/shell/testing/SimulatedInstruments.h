#pragma once
// Instruments plugged into the test's machine: simulators on pseudo-terminals that the port
// list shows through TELMOLAB_EXTRA_PORTS, described by their model names as a real
// instrument's USB product string names them.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/core/OvString.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

enum class family { telmoOne, px420 };
enum class mode { normal, bootloader };

struct SimulatedInstrument {
    SimulatedInstrument(family kind, mode state);

    OvString path() const { return OvString::fromUtf8(line.slavePath()); }

    simulator::Simulator line;
    std::unique_ptr<simulator::Px420Family> px420;
    std::unique_ptr<simulator::TelmoOneFamily> telmoOne;
    std::string description;
};

// An instrument on a port whose master waits for every answer as long as a loaded machine
// needs; silence() gives it the program's wait again.
struct PatientPort : devicetest::SimulatedPort {
    PatientPort() { master->packetTimeoutSet(shelltest::patientAnswerMs); }
};

// Another program holding the instrument's port, as a terminal program would: the port is
// still there, but the program cannot open it.
class PortHeldElsewhere {
public:
    explicit PortHeldElsewhere(const SimulatedInstrument& instrument);
    ~PortHeldElsewhere();
    PortHeldElsewhere(const PortHeldElsewhere&) = delete;
    PortHeldElsewhere& operator=(const PortHeldElsewhere&) = delete;

private:
    int fd_;
};

// The instruments plugged in now, in plugging order. The port list is published in the
// environment, which must not change while another thread reads it: a test that plugs or
// unplugs while a finder runs gives the finder a port lister of its own over portPairsGet().
class PluggedInstruments {
public:
    ~PluggedInstruments();

    SimulatedInstrument& plugIn(family kind, mode state = mode::normal);
    // Their ports are gone from the system and from the port list.
    void unplug(std::initializer_list<SimulatedInstrument*> unplugged);
    // Publishes the port list in the environment.
    void environmentPublish() const;
    // "path=description;" for each instrument plugged in.
    std::string portPairsGet() const;

private:
    std::vector<std::unique_ptr<SimulatedInstrument>> instruments_;
};

} // namespace shelltest
