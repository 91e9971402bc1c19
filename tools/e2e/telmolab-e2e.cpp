// The program end to end, as a user meets it: the real start-up and main window in this
// process, each instrument family simulated by the simulator program on a pseudo-terminal, the
// firmware feed on a local server, every box and file dialog answered by the step that
// expects it. One QTest class a family, one function a step.
//
//   telmolab-e2e                                  (offscreen without a display)
//   xvfb-run -a telmolab-e2e --shots /tmp/shots   (a picture of the main window after each step)

#include "app/program/programParts.h"
#include "platform/net/HttpLibrary.h"
#include "platform/ui/Application.h"
#include "tools/e2e/localFeed.h"
#include "tools/e2e/px420Road.h"
#include "tools/e2e/telmoOneRoad.h"
#include "tools/e2e/userScript.h"

#include <QTest>

namespace {

// Takes "--shots DIR" out of the arguments and returns DIR, or nothing.
QString shotsOptionTake(QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--shots"));
    if (at < 0 || at + 1 >= arguments.size()) {
        return {};
    }
    const QString folder = arguments.at(at + 1);
    arguments.remove(at, 2);
    return folder;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program sees its name only: any further argument would be a data file to open.
    QStringList arguments;
    for (int at = 0; at < argc; ++at) {
        arguments.append(QString::fromLocal8Bit(argv[at]));
    }
    int programArgc = 1;
    const net::HttpLibrary httpLibrary;
    programClassesRegister();
    ui::Application application(programArgc, argv);
    e2e::Road::shotsFolderSet(shotsOptionTake(arguments));
    e2e::UserScript script;
    e2e::LocalFeed feed;
    int failed = 0;
    {
        e2e::Px420Road px420(application, script, feed);
        failed += QTest::qExec(&px420, arguments);
    }
    {
        e2e::TelmoOneRoad telmoOne(application, script, feed);
        failed += QTest::qExec(&telmoOne, arguments);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failed;
}
