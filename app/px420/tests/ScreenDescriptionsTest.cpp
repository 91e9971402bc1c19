// The series description as the user edits it: the row under the selector opens and closes,
// Enter or Apply stores the text without its leading blanks in the selected series and its
// selector line, an empty text keeps the former one; descriptions with ';', quotes and line
// feeds survive a download from the instrument, a data file and its opening.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/ScreenChartSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UiString.h"
#include "tools/simulator/families/Px420Family.h"

#include <QLabel>

namespace {

using px420charttest::ScreenChart;
using px420test::ScreenFixture;

class ScreenDescriptions : public ScreenChart {
protected:
    ui::Edit* editor() const { return fixture_.control<ui::Edit>("txtDescrEdit_"); }
    ui::Layout* row() const { return fixture_.control<ui::Layout>("laySerDescr_"); }
    double selectorHeight() const { return ui::placementGet(fixture_.control<ui::Layout>("layPersistSerSelector_")).height; }
    QString descriptionOf(int series) const { return ui::qt(screen().sessionGet().series.at(series).texts.description); }
    void type(const QString& text) const {
        editor()->selectAll();
        QTest::keyClick(editor(), Qt::Key_Delete);
        QTest::keyClicks(editor(), text);
    }
};

struct StoreCase {
    const char* name;
    const char* typed;
    // 0: the Apply button.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Null: the former description stays.
    const char* stored;
    bool rowStaysOpen;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenDescriptionStore : public ScreenDescriptions, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(ScreenDescriptionStore, StoresOnApplyOrEnterOnly) {
    const StoreCase& c = GetParam();
    selector().setCurrentIndex(1);
    const double closedHeight = selectorHeight();
    screen().actBtnSerDescrEdit_->execute();
    ASSERT_FALSE(row()->isHidden());
    ASSERT_GT(selectorHeight(), closedHeight);
    type(QString::fromUtf8(c.typed));
    if (c.key == 0) {
        fixture_.control<ui::Button>("btnSaveDescription_")->click();
    } else {
        QTest::keyClick(editor(), c.key, c.modifiers);
    }
    const QString expected = c.stored != nullptr ? QString::fromUtf8(c.stored)
                                                 : ui::qt(OvString(px420charttest::olderDescription));
    EXPECT_EQ(descriptionOf(1), expected);
    EXPECT_TRUE(selector().itemText(1).endsWith(expected));
    EXPECT_EQ(selector().itemIndexGet(), 1);
    EXPECT_EQ(row()->isHidden(), !c.rowStaysOpen);
    if (!c.rowStaysOpen) {
        EXPECT_DOUBLE_EQ(selectorHeight(), closedHeight);
    }
    // The editor keeps what was typed.
    EXPECT_EQ(editor()->textGet(), QString::fromUtf8(c.typed));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ScreenDescriptionStore,
    ::testing::Values(StoreCase{"ApplyButton", "cellar", Qt::Key(0), Qt::NoModifier, "cellar", false},
                      StoreCase{"EnterWithShift", "attic", Qt::Key_Return, Qt::ShiftModifier, "attic", false},
                      StoreCase{"KeypadEnterWithCtrl", "attic", Qt::Key_Enter, Qt::ControlModifier, "attic", false},
                      StoreCase{"OtherKeyStoresNothing", "attic", Qt::Key_Tab, Qt::NoModifier, nullptr, true},
                      StoreCase{"LeadingBlanksGoTrailingStay", "  north wall  ", Qt::Key_Return, Qt::NoModifier,
                                "north wall  ", false},
                      StoreCase{"BlanksOnlyKeepTheFormer", "   ", Qt::Key_Return, Qt::NoModifier, nullptr, false},
                      StoreCase{"SemicolonAndQuotes", "a; \"b\" 'c'", Qt::Key_Return, Qt::NoModifier,
                                "a; \"b\" 'c'", false}),
    uitest::caseName<StoreCase>);

TEST_F(ScreenDescriptions, TheEditButtonTwiceChangesNothing) {
    selector().setCurrentIndex(1);
    const double closedHeight = selectorHeight();
    screen().actBtnSerDescrEdit_->execute();
    type(QStringLiteral("typed"));
    screen().actBtnSerDescrEdit_->execute();
    EXPECT_TRUE(row()->isHidden());
    EXPECT_DOUBLE_EQ(selectorHeight(), closedHeight);
    EXPECT_EQ(editor()->textGet(), QStringLiteral("typed"));
    EXPECT_EQ(descriptionOf(1), ui::qt(OvString(px420charttest::olderDescription)));
}

// The user picks a series, clicks the edit button and types: the keys land in the editor, not
// in the control that had the keyboard before (a space there would press a form button).
TEST_F(ScreenDescriptions, TheOpenedRowTakesTheKeyboard) {
    selector().setFocus();
    selector().setCurrentIndex(1);
    QTest::mouseClick(fixture_.control<ui::SpeedButton>("btnDescrEdit_"), Qt::LeftButton);
    ASSERT_FALSE(row()->isHidden());
    QWidget* typedInto = screen().window()->focusWidget();
    ASSERT_EQ(typedInto, editor());
    QTest::keyClicks(typedInto, QStringLiteral(" cellar"));
    EXPECT_EQ(editor()->textGet(), ui::qt(OvString(px420charttest::olderDescription)) + QStringLiteral(" cellar"));
    EXPECT_EQ(selector().itemIndexGet(), 1);
}

TEST_F(ScreenDescriptions, AnotherSeriesPickedWithTheRowOpenReplacesTheTypedText) {
    screen().actBtnSerDescrEdit_->execute();
    type(QStringLiteral("not stored"));
    selector().setCurrentIndex(1);
    EXPECT_EQ(editor()->textGet(), ui::qt(OvString(px420charttest::olderDescription)));
    EXPECT_TRUE(descriptionOf(0).isEmpty());
}

// The instrument keeps no descriptions: they travel from the editor into the data file.
class ScreenDescriptionsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<px420roadtest::storedPoint> points = px420roadtest::seriesPoints(1, 4);
        const std::vector<px420roadtest::storedPoint> newer = px420roadtest::seriesPoints(2, 6);
        points.insert(points.end(), newer.begin(), newer.end());
        const OvBinBuffer dump = px420roadtest::sessionOf(points).dumpBuild();
        const devicetest::Bytes bytes = devicetest::bytesOf(dump);
        instrument_.stateChange([&bytes](simulator::Px420State& state) {
            simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
            identity.regionNumber = 49;
            state.identity = simulator::identityEncode(identity);
            for (std::size_t at = 0; at < bytes.size(); at += 32) {
                state.records.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(at + 32));
            }
        });
        port_.activate();
    }

    static bool until(const std::function<bool()>& condition) {
        return ScreenFixture::deliveredUntil(condition, uicoretest::milliseconds(20000));
    }

    shelltest::PatientPort port_;
    simulator::Px420Family instrument_{port_.instrument};
    filestest::ScratchFolder scratch_;
    ScreenFixture fixture_;
};

TEST_F(ScreenDescriptionsRoad, SemicolonsQuotesAndLineFeedsSurviveTheDataFile) {
    TFramePX420& screen = fixture_.make(&port_.master, screenMode::device);
    ASSERT_TRUE(until([&] { return fixture_.control<QLabel>("txtSerialNum_")->text().startsWith(QStringLiteral("S/N ")); }));
    auto* selector = fixture_.control<ui::ComboBox>("cbSeriesSelector_");
    fixture_.control<ui::Button>("btnDataDownload_")->click();
    ASSERT_TRUE(until([&] { return selector->countGet() == 2 && !screen.busyMessageGet()->isVisible(); }));
    const QString descriptions[]{QStringLiteral("cellar; \"north\" wall"), QStringLiteral("line one\nline two; 'x'")};
    auto* editor = fixture_.control<ui::Edit>("txtDescrEdit_");
    for (int series = 0; series < 2; ++series) {
        selector->setCurrentIndex(series);
        screen.actBtnSerDescrEdit_->execute();
        editor->textSet(descriptions[series]);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    ASSERT_EQ(ui::qt(screen.sessionGet().series[1].texts.description), descriptions[1]);
    const QString file = ui::qt(scratch_.text("described.px420"));
    {
        const uitest::ScriptedFileDialogs dialogs{{true, file, 1}, {true, file, 1}};
        screen.actFileSave_->execute();
        screen.actFileLoad_->execute();
    }
    ASSERT_EQ(screen.sessionGet().series.size(), 2U);
    for (int series = 0; series < 2; ++series) {
        EXPECT_EQ(ui::qt(screen.sessionGet().series[series].texts.description), descriptions[series]) << series;
    }
    EXPECT_FALSE(screen.pollingGet());
}

} // namespace
