#include "app/shell/testing/MainWindowTestSupport.h"

#include "app/data/files/dataFileDialog.h"
#include "framework/events/OvEventIntf.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include <utility>

#include <stdlib.h>

namespace shelltest {

deviceSearchOptions patientSearch(deviceFinder::refusalCheck refused) {
    deviceSearchOptions how;
    how.answerWaitMs = patientAnswerMs;
    how.refused = std::move(refused);
    return how;
}

namespace {

deviceScreenMaker recorderOf(deviceFamily family) {
    return [family](QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode) -> deviceScreen* {
        return new RecordedScreen(parent, family, link, mode);
    };
}

} // namespace

DataFile::DataFile(dataFileType type, const textTable& table, const OvString& serial) {
    std::string pattern = testing::TempDir() + "telmolab-data-XXXXXX";
    folder_ = mkdtemp(pattern.data());
    path_ = OvString::fromUtf8((folder_ / "series.").string()) + dataFileExtGet(type);
    dataFileDialog writer(type);
    writer.path = OvPath::createFromFilePath(path_);
    writer.pathText = path_;
    EXPECT_TRUE(writer.write(table, serial, fileKindData));
}

DataFile::~DataFile() {
    std::filesystem::remove_all(folder_);
}

SamplesFolder::SamplesFolder()
    : path_(OvString::toUtf8(DmMain->samplesPathGet())), made_(std::filesystem::create_directories(path_)) {}

SamplesFolder::~SamplesFolder() {
    if (made_) {
        std::filesystem::remove(path_);
    }
}

RecordedScreens::RecordedScreens() {
    deviceScreenMakerSet(deviceFamily::px420, recorderOf(deviceFamily::px420));
    deviceScreenMakerSet(deviceFamily::telmoOne, recorderOf(deviceFamily::telmoOne));
}

RecordedScreens::~RecordedScreens() {
    deviceScreenMakerSet(deviceFamily::px420, {});
    deviceScreenMakerSet(deviceFamily::telmoOne, {});
}

MainWindowFixture::MainWindowFixture() : window_(new TFrmMain(&module_)) {
    FrmMain = window_;
}

MainWindowFixture::~MainWindowFixture() {
    window_->close();
    delete window_;
    FrmMain = nullptr;
    eventsDrain();
}

QString firmwareErrorText(int code) {
    const QString reason = code == 10 ? QStringLiteral("This program does not write firmware into the instrument")
                                      : QStringLiteral("Please check your Internet connection or try again later");
    return QStringLiteral("%1.\nError code: %2.").arg(reason).arg(code);
}

bool unreachableFeedReportAnswer() {
    const uitest::ScriptedBoxes boxes{ui::idOk};
    if (!deliveredUntil([&boxes] { return !boxes.asked().empty(); })) {
        return false;
    }
    EXPECT_EQ(boxes.asked().front().text, firmwareErrorText(1));
    return true;
}

RecordedScreen* MainWindowFixture::screen() const {
    return dynamic_cast<RecordedScreen*>(window_->screenGet());
}

TFrmDeviceSelect* MainWindowFixture::dialog() const {
    return window_->findChild<TFrmDeviceSelect*>();
}

DialogScript::DialogScript(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
    stepWait_.start();
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start();
}

DialogScript::~DialogScript() {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps of the dialog's script did not run";
}

void DialogScript::tick() {
    TFrmDeviceSelect* dialog = FrmMain != nullptr ? FrmMain->findChild<TFrmDeviceSelect*>() : nullptr;
    // A dialog whose result is set is closing: on a busy machine this tick can come before its
    // loop ends.
    if (dialog == nullptr || !dialog->isModal() || dialog->modalResultGet() != ui::mrNone) {
        return;
    }
    if (dialog != watched_) {
        // Its later showings are counted as they happen: they may fall between two ticks.
        watched_ = dialog;
        dialog->installEventFilter(this);
        ++shown_;
    }
    if (steps_.empty()) {
        ADD_FAILURE() << "the device selection dialog came up unasked";
        dialog->modalResultSet(ui::mrCancel);
        return;
    }
    if (steps_.front()(*dialog, *this)) {
        steps_.pop_front();
        stepWait_.restart();
    } else if (stepWait_.hasExpired(stepPatienceMs)) {
        ADD_FAILURE() << "a step of the dialog's script waited in vain";
        steps_.clear();
        dialog->modalResultSet(ui::mrCancel);
    }
}

bool DialogScript::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        ++shown_;
        selectionsSinceShown_ = 0;
    }
    return QObject::eventFilter(watched, event);
}

DialogScript::SelectionWatch::SelectionWatch(DialogScript& script)
    : OvEventSubscriber(deviceFinder::eventCategory, 0), script(script) {}

void DialogScript::SelectionWatch::notify(const OvEventIntfPtr& event) {
    if (event->idGet() == deviceFinder::selectEvent) {
        ++script.selectionsSinceShown_;
    }
}

DialogScript::Step DialogScript::pick(const char* model) {
    return [model](TFrmDeviceSelect& dialog, const DialogScript& script) {
        auto* list = ui::find<ui::ListBox>(&dialog, QStringLiteral("lstAvalibleDevices_"));
        const QList<QListWidgetItem*> items =
            list->findItems(QString::fromLatin1(model), Qt::MatchStartsWith);
        if (!script.selectionSettledGet() || items.isEmpty()) {
            return false;
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.front()).center());
        return true;
    };
}

DialogScript::Step DialogScript::press(const char* button) {
    return [button](TFrmDeviceSelect& dialog, const DialogScript&) {
        auto* pressed = ui::find<ui::Button>(&dialog, QString::fromLatin1(button));
        if (!pressed->isEnabled()) {
            return false;
        }
        pressed->click();
        return true;
    };
}

DialogScript::Step DialogScript::close() {
    return [](TFrmDeviceSelect& dialog, const DialogScript&) {
        dialog.close();
        return true;
    };
}

DuringASearch::DuringASearch(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (made_ < steps_.size() && FrmMain->findChild<TFrmDeviceSelect*>() != nullptr) {
            steps_[made_++]();
        }
    });
    timer_.start(1);
}

} // namespace shelltest
