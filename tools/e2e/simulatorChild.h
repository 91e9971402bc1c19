#pragma once
// The instrument simulator program started as a child, as ./run.sh starts it: it plays a
// family in its demo mode on a pseudo-terminal whose path it prints on its first line, and is
// stopped with the object.

#include <QProcess>
#include <QString>

namespace e2e {

class SimulatorChild {
public:
    // "px420" or "telmoone". Throws std::runtime_error when the simulator does not come up.
    explicit SimulatorChild(const QString& family);
    ~SimulatorChild();
    SimulatorChild(const SimulatorChild&) = delete;
    SimulatorChild& operator=(const SimulatorChild&) = delete;

    const QString& portGet() const { return port_; }

private:
    QProcess process_;
    QString port_;
};

} // namespace e2e
