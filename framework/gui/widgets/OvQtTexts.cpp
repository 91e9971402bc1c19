#include "framework/gui/widgets/OvQtTexts.h"

#include "platform/ui/UiString.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

void OvQtTextsLanguageSet(const OvString& locale) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    // One translator for the application's life, reloaded at each change.
    static QPointer<QTranslator> qtTexts;
    if (qtTexts.isNull()) {
        qtTexts = new QTranslator(application);
    }
    QCoreApplication::removeTranslator(qtTexts);
    if (qtTexts->load(QLocale(ui::qt(locale)), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
    }
}
