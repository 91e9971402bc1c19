#include "tools/e2e/simulatorChild.h"

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace e2e {

namespace {

constexpr int startPatienceMs = 10000;

} // namespace

SimulatorChild::SimulatorChild(const QString& family) {
    process_.setProgram(QStringLiteral(TELMOLAB_SIM));
    process_.setArguments({family, QStringLiteral("demo")});
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test program that crashes takes its simulator with it.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start();
    while (!process_.canReadLine() && process_.waitForReadyRead(startPatienceMs)) {
    }
    port_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    if (!port_.startsWith(QLatin1Char('/'))) {
        throw std::runtime_error("the simulator did not name its port: " + process_.errorString().toStdString());
    }
}

SimulatorChild::~SimulatorChild() {
    process_.terminate();
    if (!process_.waitForFinished(startPatienceMs)) {
        process_.kill();
        process_.waitForFinished();
    }
}

} // namespace e2e
