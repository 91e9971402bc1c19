#include "tools/e2e/road.h"

#include "app/shell/TFrmMain.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridData.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Memo.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace e2e {

namespace {

QString& shotsFolder() {
    static QString folder;
    return folder;
}

} // namespace

Road::Road(ui::Application& application, UserScript& script, LocalFeed& feed, RoadFamily family)
    : script_(script), feed_(feed), family_(std::move(family)), application_(application) {}

Road::~Road() = default;

void Road::shotsFolderSet(const QString& folder) {
    shotsFolder() = folder;
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
    }
}

void Road::initTestCase() {
    // The feed offers the version the instrument has: the check at connection finds nothing.
    feed_.castWrite(family_.name, family_.firmwareVersion);
    run_ = std::make_unique<ProgramRun>(application_, family_.name, family_.modelName, feed_.baseGet());
}

void Road::init() {
    if (stepFailed_) {
        QSKIP("an earlier step failed");
    }
}

void Road::cleanup() {
    shotTake();
    const int pending = script_.pendingGet();
    script_.reset();
    stepFailed_ = stepFailed_ || QTest::currentTestFailed() || pending != 0;
    QCOMPARE(pending, 0);
}

void Road::cleanupTestCase() {
    run_.reset();
    QCOMPARE(script_.pendingGet(), 0);
}

void Road::shotTake() const {
    static int taken = 0;
    if (shotsFolder().isEmpty() || run_->windowGet() == nullptr) {
        return;
    }
    const QString name = QStringLiteral("%1-%2-%3.png")
                             .arg(++taken, 2, 10, QLatin1Char('0'))
                             .arg(family_.name, QString::fromLatin1(QTest::currentTestFunction()));
    run_->windowGet()->grab().save(QDir(shotsFolder()).filePath(name));
}

void Road::click(const char* name) const {
    auto* widget = control<QWidget>(name);
    QVERIFY2(widget != nullptr, name);
    QTRY_VERIFY_WITH_TIMEOUT(widget->isEnabled() && widget->isVisible(), patienceMs);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Road::menuPick(const QString& item) {
    script_.menuPick(item);
    click("btnMenu_");
}

TableRows Road::gridCells() const {
    const ui::GridData* rows = control<ui::LiveGrid>(family_.gridName)->dataGet();
    TableRows cells;
    for (int row = 0; row < rows->rowCountGet(); ++row) {
        QStringList line;
        for (int column = 0; column < rows->columnCountGet(); ++column) {
            line.append(rows->cellGet(column, row));
        }
        cells.append(line);
    }
    return cells;
}

void Road::dataFileSave() {
    saved_ = gridCells();
    QVERIFY(saved_.size() > 2);
    script_.fileAnswer(dataPathGet());
    click("btnSave_");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dataPathGet()).size() > 0, patienceMs);
}

void Road::dataFileReopen() {
    script_.fileAnswer(dataPathGet());
    click("btnLoad_");
    QTRY_COMPARE_WITH_TIMEOUT(gridCells(), saved_, patienceMs);
}

bool Road::exportedRowMatches(const QStringList& exported, const QStringList& shown) const {
    return cellsSame(exported, shown);
}

void Road::exportedRowsFind(const TableRows& exported) const {
    const TableRows shown = gridCells();
    QVERIFY(shown.size() > 2);
    for (const qsizetype row : {qsizetype(1), qsizetype(2), shown.size() - 1}) {
        const bool found = std::any_of(exported.begin(), exported.end(), [&](const QStringList& cells) {
            return exportedRowMatches(cells, shown[row]);
        });
        QVERIFY2(found, qPrintable(shown[row].join(QLatin1Char('|'))));
    }
}

void Road::tableExport(const QString& ext, TableRows (*read)(const QString& path)) {
    const QString path = run_->filePathGet(QStringLiteral("session.") + ext);
    script_.fileAnswer(path);
    // An export is handed to the desktop to open.
    script_.shellAllow();
    click("btnSave_");
    QTRY_COMPARE_WITH_TIMEOUT(script_.shellOpened().size(), 1, patienceMs);
    QCOMPARE(script_.shellOpened().front().toLocalFile(), path);
    exportedRowsFind(read(path));
}

void Road::languageSwitch(const char* captionControl, const QString& language, bool toEnglish) {
    auto* caption = control<QAbstractButton>(captionControl);
    QVERIFY(caption != nullptr);
    if (!toEnglish) {
        captionBefore_ = caption->text();
    }
    menuPick(language);
    if (toEnglish) {
        QTRY_COMPARE_WITH_TIMEOUT(caption->text(), captionBefore_, patienceMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(caption->text() != captionBefore_, patienceMs);
        QVERIFY2(caption->text().front().script() == QChar::Script_Cyrillic, qPrintable(caption->text()));
    }
}

void Road::firmwareNothingNewer() {
    script_.boxAnswer(ui::idOk);
    menuPick(QStringLiteral("menuCheckFwUpdt_"));
    QTRY_COMPARE_WITH_TIMEOUT(script_.boxesAsked().size(), 1, patienceMs);
    QCOMPARE(script_.boxesAsked().front().text,
             QStringLiteral("You have the latest firmware version (%1).").arg(family_.firmwareVersion));
}

void Road::firmwareOffer() {
    const QString newer = family_.firmwareVersion + QStringLiteral(".1");
    feed_.castWrite(family_.name, newer);
    QString sentence;
    QString notes;
    script_.formStep([&](ui::Form& form) {
        sentence = ui::find<QLabel>(&form, QStringLiteral("txtAboutVersions_"))->text();
        notes = ui::find<ui::Memo>(&form, QStringLiteral("txtReleaseNotes_"))->toPlainText();
        ui::find<ui::Button>(&form, QStringLiteral("btnLater_"))->click();
    });
    menuPick(QStringLiteral("menuCheckFwUpdt_"));
    QTRY_VERIFY_WITH_TIMEOUT(!sentence.isEmpty(), patienceMs);
    QVERIFY2(sentence.contains(newer) && sentence.contains(family_.firmwareVersion), qPrintable(sentence));
    QVERIFY2(notes.contains(QStringLiteral("What is new in %1.").arg(newer)), qPrintable(notes));
}

} // namespace e2e
