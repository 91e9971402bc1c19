// The chosen item of the combo and list boxes: their own index, which may name no item, is
// never moved by adding, goes to -1 on clearing, and notifies only on a change.

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidgetItem>
#include <QStringList>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

// One list control as the table drives it.
class Driven {
public:
    virtual ~Driven() = default;
    virtual int indexGet() const = 0;
    virtual void indexSet(int index) = 0;
    virtual void add(const QString& text) = 0;
    virtual void clear() = 0;
    // What Qt reports when the user moves the current item.
    virtual void userPick(int row) = 0;
    // The row the widget shows as chosen, -1 for blank.
    virtual int shownGet() const = 0;
    virtual QObject* object() = 0;

    int changes = 0;
};

template <class Control> class DrivenControl : public Driven {
public:
    DrivenControl() {
        control_.onChange = [this] { ++changes; };
    }
    int indexGet() const override { return control_.itemIndexGet(); }
    void indexSet(int index) override { control_.itemIndexSet(index); }
    void add(const QString& text) override { control_.itemAdd(text); }
    void clear() override { control_.itemsClear(); }
    void userPick(int row) override;
    int shownGet() const override;
    QObject* object() override { return &control_; }

private:
    Control control_;
};

template <> void DrivenControl<ui::ComboBox>::userPick(int row) {
    control_.QComboBox::setCurrentIndex(row);
}
template <> int DrivenControl<ui::ComboBox>::shownGet() const {
    return control_.currentIndex();
}
template <> void DrivenControl<ui::ListBox>::userPick(int row) {
    control_.QListWidget::setCurrentRow(row);
}
template <> int DrivenControl<ui::ListBox>::shownGet() const {
    const QList<QListWidgetItem*> selected = control_.selectedItems();
    return selected.isEmpty() ? -1 : control_.row(selected.front());
}

enum class Kind { Combo, List };

std::unique_ptr<Driven> drivenMake(Kind kind) {
    if (kind == Kind::Combo) {
        return std::make_unique<DrivenControl<ui::ComboBox>>();
    }
    return std::make_unique<DrivenControl<ui::ListBox>>();
}

enum class Step { None, Set, Add, Clear, UserPick };

struct IndexCase {
    const char* name;
    int preset;    // written before any item exists
    int items;     // then this many items added
    Step step;
    int argument;  // the index set or picked
    int index;     // read after the step
    int shown;     // the row shown after the step
    int changes;   // notifications of the step
};

class ItemIndexTest : public ::testing::TestWithParam<std::tuple<IndexCase, Kind>> {};

TEST_P(ItemIndexTest, KeepsItsOwnIndex) {
    const auto& [c, kind] = GetParam();
    const std::unique_ptr<Driven> control = drivenMake(kind);
    control->indexSet(c.preset);
    EXPECT_EQ(control->changes, c.preset != -1 ? 1 : 0) << "preset";
    for (int item = 0; item < c.items; ++item) {
        control->add(QStringLiteral("item %1").arg(item));
    }
    EXPECT_EQ(control->indexGet(), c.preset) << "adding moved the index";
    control->changes = 0;

    switch (c.step) {
    case Step::None: break;
    case Step::Set: control->indexSet(c.argument); break;
    case Step::Add: control->add(QStringLiteral("added")); break;
    case Step::Clear: control->clear(); break;
    case Step::UserPick: control->userPick(c.argument); break;
    }

    EXPECT_EQ(control->indexGet(), c.index);
    EXPECT_EQ(control->shownGet(), c.shown);
    EXPECT_EQ(control->changes, c.changes);
}

const IndexCase indexCases[] = {
    {"AddingToAnUnchosenListChoosesNothing", -1, 3, Step::None, 0, -1, -1, 0},
    {"PresetBeyondTheItemsIsKeptBlank", 1, 0, Step::None, 0, 1, -1, 0},
    {"PresetShownOnceItsItemExists", 1, 2, Step::None, 0, 1, 1, 0},
    {"PresetStaysBlankWhileTooFewItems", 3, 2, Step::Add, 0, 3, -1, 0},
    {"AddingKeepsTheChosenItem", 1, 3, Step::Add, 0, 1, 1, 0},
    {"CodeWriteNotifiesAChange", -1, 3, Step::Set, 2, 2, 2, 1},
    {"CodeWriteOfTheSameIndexIsSilent", 2, 3, Step::Set, 2, 2, 2, 0},
    {"CodeWriteBeyondTheItemsIsKept", 0, 3, Step::Set, 7, 7, -1, 1},
    {"CodeWriteOfMinusOneBlanks", 1, 3, Step::Set, -1, -1, -1, 1},
    {"ClearingAChosenListNotifies", 1, 3, Step::Clear, 0, -1, -1, 1},
    {"ClearingAnUnchosenListIsSilent", -1, 3, Step::Clear, 0, -1, -1, 0},
    {"ClearingAKeptBlankIndexNotifies", 4, 2, Step::Clear, 0, -1, -1, 1},
    {"UserPickNotifies", 0, 3, Step::UserPick, 2, 2, 2, 1},
    {"UserPickFromBlankNotifies", -1, 3, Step::UserPick, 1, 1, 1, 1},
};

std::string indexCaseName(const ::testing::TestParamInfo<std::tuple<IndexCase, Kind>>& info) {
    const auto& [c, kind] = info.param;
    return std::string(kind == Kind::Combo ? "Combo_" : "List_") + c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, ItemIndexTest,
                         ::testing::Combine(::testing::ValuesIn(indexCases), ::testing::Values(Kind::Combo, Kind::List)),
                         indexCaseName);

class ItemsByNameTest : public ::testing::TestWithParam<Kind> {};

TEST_P(ItemsByNameTest, ItemsAndCountReadByName) {
    const std::unique_ptr<Driven> control = drivenMake(GetParam());
    control->add(QStringLiteral("one"));
    control->add(QStringLiteral("two"));
    EXPECT_EQ(ui::rtti::propertyGet(control->object(), QStringLiteral("Count")).toInt(), 2);
    EXPECT_EQ(ui::rtti::propertyGet(control->object(), QStringLiteral("Items")).toStringList(),
              (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_P(ItemsByNameTest, AThrowingHandlerIsShownAndTheIndexStays) {
    uitest::ScriptedBoxes boxes{ui::idOk};
    const std::unique_ptr<Driven> control = drivenMake(GetParam());
    control->add(QStringLiteral("one"));
    auto* object = control->object();
    if (auto* combo = qobject_cast<ui::ComboBox*>(object)) {
        combo->onChange = [] { throw std::runtime_error("handler failed"); };
    } else {
        qobject_cast<ui::ListBox*>(object)->onChange = [] { throw std::runtime_error("handler failed"); };
    }
    control->indexSet(0);
    EXPECT_EQ(control->indexGet(), 0);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("handler failed"));
}

INSTANTIATE_TEST_SUITE_P(Both, ItemsByNameTest, ::testing::Values(Kind::Combo, Kind::List),
                         [](const auto& info) { return std::string(info.param == Kind::Combo ? "Combo" : "List"); });

TEST(ListBoxTest, AClickPicksTheItemAndReportsTheClick) {
    ui::ListBox list;
    list.resize(200, 200);
    for (const char* text : {"a", "b", "c"}) {
        list.itemAdd(QString::fromLatin1(text));
    }
    int changes = 0;
    int clicks = 0;
    list.onChange = [&] { ++changes; };
    list.onClick = [&] { ++clicks; };
    list.show();
    const QPoint centre = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(list.itemIndexGet(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(changes, 1) << "the same item again is no change";
    EXPECT_EQ(clicks, 2);
}

TEST(ListBoxTest, TakingTheFocusChoosesNothing) {
    ui::ListBox list;
    list.itemAdd(QStringLiteral("a"));
    int changes = 0;
    list.onChange = [&] { ++changes; };
    list.show();
    list.activateWindow();
    list.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(list.itemIndexGet(), -1);
    EXPECT_EQ(changes, 0);
}

TEST(ListBoxTest, DeletingAnItemKeepsTheIndexAndIsNoPick) {
    struct Case {
        const char* name;
        int chosen;
        int deleted;
        QStringList left;
    };
    for (const Case& c : {Case{"BeforeTheChosen", 2, 0, {"b", "c"}}, Case{"TheChosen", 1, 1, {"a", "c"}},
                          Case{"NoItem", 1, 3, {"a", "b", "c"}}, Case{"Negative", 1, -1, {"a", "b", "c"}}}) {
        ui::ListBox list;
        for (const char* text : {"a", "b", "c"}) {
            list.itemAdd(QString::fromLatin1(text));
        }
        list.itemIndexSet(c.chosen);
        int changes = 0;
        list.onChange = [&] { ++changes; };
        list.itemDelete(c.deleted);
        EXPECT_EQ(list.itemsGet(), c.left) << c.name;
        EXPECT_EQ(list.itemIndexGet(), c.chosen) << c.name;
        EXPECT_EQ(changes, 0) << c.name;
    }
}

TEST(ComboBoxTest, AKeyPickNotifies) {
    ui::ComboBox combo;
    combo.itemAdd(QStringLiteral("a"));
    combo.itemAdd(QStringLiteral("b"));
    combo.itemIndexSet(0);
    int changes = 0;
    combo.onChange = [&] { ++changes; };
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.itemIndexGet(), 1);
    EXPECT_EQ(changes, 1);
}

TEST(ComboBoxTest, ItemLookAndDropDownCountAreKept) {
    ui::ComboBox combo;
    QFont font = combo.font();
    font.setPixelSize(17);
    combo.itemFontSet(font);
    combo.itemHeightSet(23);
    combo.dropDownCountSet(12);
    combo.itemAdd(QStringLiteral("a"));
    EXPECT_EQ(combo.itemFontGet().pixelSize(), 17);
    EXPECT_EQ(combo.itemHeightGet(), 23);
    EXPECT_EQ(combo.dropDownCountGet(), 12);
    EXPECT_EQ(combo.view()->sizeHintForRow(0), 23);
}

} // namespace
