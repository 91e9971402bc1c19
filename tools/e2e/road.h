#pragma once
// One family's road through the program, as a user walks it: one QTest function per step, run
// in order on one program run. The base holds the run, the user's script, the steps that both
// families take the same way (save, reopen, exports, language, firmware check) and a picture
// of the main window after each step when asked for.

#include "app/shell/TFrmMain.h"
#include "tools/e2e/localFeed.h"
#include "tools/e2e/programRun.h"
#include "tools/e2e/tableFiles.h"
#include "tools/e2e/userScript.h"
#include "platform/ui/Rtti.h"

#include <QObject>
#include <QString>

#include <memory>

namespace ui {
class Application;
}

namespace e2e {

// How long a step waits for what the user would wait for.
inline constexpr int patienceMs = 20000;

struct RoadFamily {
    // The simulator's and the feed's name of the family, and the model name on the port.
    QString name;
    QString modelName;
    // The extension of its data files, the grid that shows its table.
    QString dataExt;
    const char* gridName;
    // The version the simulated instrument reports.
    QString firmwareVersion;
};

class Road : public QObject {
    Q_OBJECT

public:
    Road(ui::Application& application, UserScript& script, LocalFeed& feed, RoadFamily family);
    ~Road() override;

    // Where the pictures of the steps go; none when empty.
    static void shotsFolderSet(const QString& folder);

protected:
    template <class T> T* control(const char* name) const {
        return ui::find<T>(run_->windowGet(), QString::fromLatin1(name));
    }
    // A left click on the named control, as the user gives it.
    void click(const char* name) const;
    // The screen's menu opened from its button, the item picked.
    void menuPick(const QString& item);
    // Every cell of the family's grid, the header row first.
    TableRows gridCells() const;
    // Whether a row of an exported file holds what a row of the grid shows; the same cells
    // unless the family exports another layout.
    virtual bool exportedRowMatches(const QStringList& exported, const QStringList& shown) const;

    // Steps both families take; each fails the running QTest function when it goes wrong.
    void dataFileSave();
    void dataFileReopen();
    // Exported under the extension given ("csv", "xls"), read back by the reader given.
    void tableExport(const QString& ext, TableRows (*read)(const QString& path));
    void languageSwitch(const char* captionControl, const QString& language, bool toEnglish);
    void firmwareNothingNewer();
    void firmwareOffer();

    UserScript& script_;
    LocalFeed& feed_;
    RoadFamily family_;
    std::unique_ptr<ProgramRun> run_;
    // What the table showed when it was saved.
    TableRows saved_;
    QString captionBefore_;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    QString dataPathGet() const { return run_->filePathGet(QStringLiteral("session.") + family_.dataExt); }
    // The grid's first, second and last data rows are among the exported file's rows.
    void exportedRowsFind(const TableRows& exported) const;
    void shotTake() const;

    ui::Application& application_;
    // Each step starts where the one before left the program: after a failed step the road ends.
    bool stepFailed_ = false;
};

} // namespace e2e
