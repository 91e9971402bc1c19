#include "tools/e2e/programRun.h"

#include "app/data/services/appFolders.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/settingsFileOpen.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/UiString.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

namespace e2e {

ProgramRun::ProgramRun(ui::Application& application, const QString& family, const QString& modelName,
                       const QString& feedBase)
    : instrument_(family) {
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        ::setenv(variable, qPrintable(home_.path()), 1);
    }
    ::setenv("TELMOLAB_EXTRA_PORTS", qPrintable(instrument_.portGet() + QLatin1Char('=') + modelName), 1);
    settingsWrite(feedBase);
    modules_ = std::make_unique<programModules>(application);
}

ProgramRun::~ProgramRun() {
    if (TFrmMain* window = windowGet()) {
        window->close();
    }
    // A start-up cut short leaves steps queued; they go to this run's data module, not the next.
    while (OvEventDispatcher::eventProcess()) {
    }
    modules_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ::unsetenv("TELMOLAB_EXTRA_PORTS");
}

// What a user who ran the program before would have: English, and the feed that the test serves.
void ProgramRun::settingsWrite(const QString& feedBase) {
    const OvStreamIntfPtr settings = settingsFileOpen(userDataXmlPathGet(u"appSettings"));
    settings->contextOpenCreate(u"Generic");
    settings->valueWrite(u"Loc", OvVariant(u"en_GB"));
    settings->valueWrite(u"FeedBase", OvVariant(ui::ov(feedBase)));
}

TFrmMain* ProgramRun::windowGet() const {
    return FrmMain;
}

deviceScreen* ProgramRun::screenAnyGet() const {
    return FrmMain != nullptr ? FrmMain->screenGet() : nullptr;
}

QString ProgramRun::filePathGet(const QString& name) const {
    return QDir(home_.path()).filePath(name);
}

} // namespace e2e
