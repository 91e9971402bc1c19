// Builds the program's forms in the user's language (LANG) and writes a PNG of each into the
// folder given: the splash, the about box, a plain main window under the busy overlay, a chart
// on three value axes, the chart colour editor (compact and full), the customer-service dialog,
// a hint popup over a window's button, a PX420 table in the live grid and the PX420's advanced
// settings with a contact sheet of its pictures.
// With --show the about box, the overlaid window and the hinted one stay up for a few
// seconds, so that a screenshot of the whole screen can be taken (xvfb-run and ImageMagick's
// import).
//
//   LANG=ru_RU.UTF-8 ui-gallery /tmp/gallery --show 4

#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/shell/TFrmStartLogo.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "framework/events/OvEventIntf.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "tools/ui-gallery/galleryPages.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Takes the start-up's events before the data module does: the gallery builds the forms itself.
class StartupHeld : public OvEventSubscriber {
public:
    StartupHeld() : OvEventSubscriber(u"appInit", 0) {}
    void notify(const OvEventIntfPtr& event) override { event->consume(); }
};

void grab(QWidget& form, const QDir& folder, const char* name) {
    pause(200);
    form.grab().save(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

} // namespace


int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui-gallery <folder> [--show <seconds>]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int showMilliseconds = argc > 3 && std::strcmp(argv[2], "--show") == 0 ? std::stoi(argv[3]) * 1000 : 0;
    ovCoreClassesRegister();
    ovCommClassesRegister();
    ui::Application application(argc, argv);
    folder.mkpath(QStringLiteral("."));
    StartupHeld startupHeld;
    TDmMain dmMain(nullptr);
    TDmResources dmResources(nullptr);

    TFrmStartLogo splash(&dmMain);
    splash.splashShow();
    grab(splash, folder, "splash");
    splash.hide();

    ui::Form mainForm;
    mainForm.captionSet(QStringLiteral("Telmovia"));
    mainForm.resize(800, 500);
    application.mainFormSet(&mainForm);
    mainForm.show();
    OvBusyMessage busy(&mainForm, OvBusyMessage::Mode::Overlay);
    busy.opacitySet(0.7f);
    busy.show(OvStringI18n::instanceGet().translationGet(u"Downloading..."), 200, 0);
    grab(mainForm, folder, "busy-overlay");

    TFrmStartLogo about(&dmMain);
    about.aboutBoxShow();
    grab(about, folder, "about");
    chartPage(folder);
    colorEditorPage(folder);
    customerServicePage(folder);
    gridPage(folder);
    px420AdvSettingsPage(folder);
    const std::unique_ptr<QWidget> hintWindow = hintPopupPage(folder);
    if (showMilliseconds > 0) {
        pause(showMilliseconds);
    }
    return 0;
}
