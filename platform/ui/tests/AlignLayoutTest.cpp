// The align layout as a table: docking order, Most* first, hidden controls, margins and
// padding, centring, and floats applied rounded at each edge.

#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

namespace {

using ui::Align;
using ui::Placement;

struct Child {
    Placement placement;
    bool visible = true;
};

struct AlignCase {
    const char* name;
    QMarginsF padding;
    std::vector<Child> children;
    // The bounds of each visible child, in child order, in a 200 × 100 container.
    std::vector<QRectF> bounds;
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

Placement docked(Align align, float width, float height, QMarginsF margins = {}) {
    Placement placement;
    placement.align = align;
    placement.width = width;
    placement.height = height;
    placement.margins = margins;
    return placement;
}

Placement at(float x, float y, float width, float height) {
    Placement placement = docked(Align::None, width, height);
    placement.x = x;
    placement.y = y;
    return placement;
}

// The pixels a float rectangle covers when each edge is rounded.
QRect roundedAtEdges(const QRectF& r) {
    return QRect(QPoint(qRound(r.left()), qRound(r.top())), QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

class AlignLayoutTest : public ::testing::TestWithParam<AlignCase> {
protected:
    void SetUp() override {
        form_.resize(200, 100);
        form_.show();
    }

    ui::Form form_;
};

TEST_P(AlignLayoutTest, DocksAsDesigned) {
    const AlignCase& c = GetParam();
    ui::paddingSet(&form_, c.padding);
    std::vector<QWidget*> shown;
    for (const Child& child : c.children) {
        QWidget* control = ui::make<QWidget>(&form_, "control", child.placement);
        control->setVisible(child.visible);
        if (child.visible) {
            shown.push_back(control);
        }
    }
    uitest::settle();
    ASSERT_EQ(shown.size(), c.bounds.size());
    for (std::size_t index = 0; index < shown.size(); ++index) {
        SCOPED_TRACE(index);
        const QRectF bounds = ui::boundsGet(shown[index]);
        EXPECT_NEAR(bounds.x(), c.bounds[index].x(), 1e-4);
        EXPECT_NEAR(bounds.y(), c.bounds[index].y(), 1e-4);
        EXPECT_NEAR(bounds.width(), c.bounds[index].width(), 1e-4);
        EXPECT_NEAR(bounds.height(), c.bounds[index].height(), 1e-4);
        EXPECT_EQ(shown[index]->geometry(), roundedAtEdges(c.bounds[index]));
    }
}

const AlignCase alignCases[] = {
    {"TopsStackInChildOrder", {}, {{docked(Align::Top, 0, 10)}, {docked(Align::Top, 0, 20)}},
     {{0, 0, 200, 10}, {0, 10, 200, 20}}},
    {"BottomsStackUpwards", {}, {{docked(Align::Bottom, 0, 10)}, {docked(Align::Bottom, 0, 20)}},
     {{0, 90, 200, 10}, {0, 70, 200, 20}}},
    {"SidesThenClientInTheRest",
     {},
     {{docked(Align::Left, 30, 0)}, {docked(Align::Right, 40, 0)}, {docked(Align::Client, 0, 0)}},
     {{0, 0, 30, 100}, {160, 0, 40, 100}, {30, 0, 130, 100}}},
    {"ClientFirstStillGetsTheRest",
     {},
     {{docked(Align::Client, 0, 0)}, {docked(Align::Top, 0, 10)}},
     {{0, 10, 200, 90}, {0, 0, 200, 10}}},
    {"LeftBeforeTopKeepsFullHeight",
     {},
     {{docked(Align::Left, 30, 0)}, {docked(Align::Top, 0, 10)}},
     {{0, 0, 30, 100}, {30, 0, 170, 10}}},
    {"TopBeforeLeftKeepsFullWidth",
     {},
     {{docked(Align::Top, 0, 10)}, {docked(Align::Left, 30, 0)}},
     {{0, 0, 200, 10}, {0, 10, 30, 90}}},
    {"MostTopDocksBeforeAnEarlierLeft",
     {},
     {{docked(Align::Left, 30, 0)}, {docked(Align::MostTop, 0, 10)}},
     {{0, 10, 30, 90}, {0, 0, 200, 10}}},
    {"MostBottomDocksBeforeAnEarlierRight",
     {},
     {{docked(Align::Right, 20, 0)}, {docked(Align::MostBottom, 0, 10)}},
     {{180, 0, 20, 90}, {0, 90, 200, 10}}},
    {"MostLeftAndMostRightBeforeAnEarlierTop",
     {},
     {{docked(Align::Top, 0, 10)}, {docked(Align::MostLeft, 15, 0)}, {docked(Align::MostRight, 25, 0)}},
     {{15, 0, 160, 10}, {0, 0, 15, 100}, {175, 0, 25, 100}}},
    {"HiddenControlsTakeNoSpace",
     {},
     {{docked(Align::Top, 0, 10), false}, {docked(Align::Top, 0, 20)}, {docked(Align::Left, 50, 0), false},
      {docked(Align::Client, 0, 0)}},
     {{0, 0, 200, 20}, {0, 20, 200, 80}}},
    {"MarginsAndPadding",
     {5, 5, 5, 5},
     {{docked(Align::Top, 0, 10, {1, 2, 3, 4})}, {docked(Align::Client, 0, 0)}},
     {{6, 7, 186, 10}, {5, 21, 190, 74}}},
    {"CenterInWhatTheDocksLeave",
     {},
     {{docked(Align::Top, 0, 20)}, {docked(Align::Center, 50, 30)}},
     {{0, 0, 200, 20}, {75, 45, 50, 30}}},
    {"ContentsIgnoresPaddingAndDocks",
     {10, 10, 10, 10},
     {{docked(Align::Top, 0, 20)}, {docked(Align::Contents, 0, 0, {1, 1, 1, 1})}},
     {{10, 10, 180, 20}, {1, 1, 198, 98}}},
    {"UnalignedAtItsPositionPaddingIgnored", {7, 7, 7, 7}, {{at(12.5f, 7, 20.25f, 10)}}, {{12.5, 7, 20.25, 10}}},
    {"FloatEdgesRoundedSoNeighboursMeet",
     {},
     {{docked(Align::Left, 10.4f, 0)}, {docked(Align::Left, 10.4f, 0)}, {docked(Align::Client, 0, 0)}},
     {{0, 0, 10.4, 100}, {10.4, 0, 10.4, 100}, {20.8, 0, 179.2, 100}}},
    {"PaddingOfFiftyAndAHalf",
     {50.5, 0, 50.5, 0},
     {{docked(Align::Client, 0, 0)}},
     {{50.5, 0, 99, 100}}},
    {"TooLittleRoomGivesNoNegativeSize",
     {},
     {{docked(Align::Left, 150, 0)}, {docked(Align::Right, 150, 0)}, {docked(Align::Client, 0, 0)}},
     {{0, 0, 150, 100}, {50, 0, 150, 100}, {150, 0, 0, 100}}},
};

INSTANTIATE_TEST_SUITE_P(Table, AlignLayoutTest, ::testing::ValuesIn(alignCases), uitest::caseName<AlignCase>);

class AlignLayoutChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_.resize(200, 100);
        form_.show();
    }

    ui::Form form_;
};

TEST_F(AlignLayoutChangeTest, ShowingAndHidingDocksAgain) {
    QWidget* first = ui::make<QWidget>(&form_, "first", docked(Align::Top, 0, 10));
    QWidget* second = ui::make<QWidget>(&form_, "second", docked(Align::Top, 0, 20));
    uitest::settle();
    EXPECT_EQ(second->geometry(), QRect(0, 10, 200, 20));
    first->hide();
    uitest::settle();
    EXPECT_EQ(second->geometry(), QRect(0, 0, 200, 20));
    first->show();
    uitest::settle();
    EXPECT_EQ(second->geometry(), QRect(0, 10, 200, 20));
}

TEST_F(AlignLayoutChangeTest, SizesReadBackAsSetAndApplyRounded) {
    QWidget* control = ui::make<QWidget>(&form_, "control", at(0, 0, 10, 10));
    ui::sizeSet(control, 90.5f, 20.25f);
    ui::positionSet(control, 3.25f, 1.5f);
    EXPECT_EQ(ui::placementGet(control).width, 90.5f);
    EXPECT_EQ(ui::boundsGet(control), QRectF(3.25, 1.5, 90.5, 20.25));
    uitest::settle();
    EXPECT_EQ(ui::boundsGet(control), QRectF(3.25, 1.5, 90.5, 20.25));
    // Edges 3.25 → 3, 93.75 → 94, 1.5 → 2, 21.75 → 22.
    EXPECT_EQ(control->geometry(), QRect(3, 2, 91, 20));
}

TEST_F(AlignLayoutChangeTest, AlignChangedOnTheFlyDocksAgain) {
    QWidget* control = ui::make<QWidget>(&form_, "control", docked(Align::Top, 0, 10));
    uitest::settle();
    ui::alignSet(control, Align::Bottom);
    uitest::settle();
    EXPECT_EQ(control->geometry(), QRect(0, 90, 200, 10));
    ui::alignSet(control, Align::Client);
    ui::marginsSet(control, {2, 2, 2, 2});
    uitest::settle();
    EXPECT_EQ(control->geometry(), QRect(2, 2, 196, 96));
}

TEST_F(AlignLayoutChangeTest, BringToFrontDocksLast) {
    QWidget* first = ui::make<QWidget>(&form_, "first", docked(Align::Top, 0, 10));
    QWidget* second = ui::make<QWidget>(&form_, "second", docked(Align::Top, 0, 20));
    ui::bringToFront(first);
    uitest::settle();
    EXPECT_EQ(second->geometry(), QRect(0, 0, 200, 20));
    EXPECT_EQ(first->geometry(), QRect(0, 20, 200, 10));
    EXPECT_EQ(form_.children().last(), first);
}

TEST_F(AlignLayoutChangeTest, DockedBeforeASiblingLiesNearerTheEdge) {
    QWidget* first = ui::make<QWidget>(&form_, "first", docked(Align::Bottom, 0, 10));
    QWidget* second = ui::make<QWidget>(&form_, "second", docked(Align::Bottom, 0, 20));
    QWidget* third = ui::make<QWidget>(&form_, "third", docked(Align::Bottom, 0, 30));
    auto* layout = ui::AlignLayout::of(&form_);
    layout->dockBefore(third, first);
    uitest::settle();
    EXPECT_EQ(third->geometry(), QRect(0, 70, 200, 30));
    EXPECT_EQ(first->geometry(), QRect(0, 60, 200, 10));
    EXPECT_EQ(second->geometry(), QRect(0, 40, 200, 20));
    layout->dockBefore(first, second);
    layout->dockBefore(second, second);
    uitest::settle();
    EXPECT_EQ(first->geometry(), QRect(0, 60, 200, 10));
    EXPECT_EQ(second->geometry(), QRect(0, 40, 200, 20));
    layout->dockBefore(third, second);
    uitest::settle();
    EXPECT_EQ(first->geometry(), QRect(0, 90, 200, 10));
    EXPECT_EQ(third->geometry(), QRect(0, 60, 200, 30));
}

TEST_F(AlignLayoutChangeTest, NestedContainersDockInside) {
    QWidget* panel = ui::make<ui::Layout>(&form_, "panel", docked(Align::Right, 80, 0));
    ui::paddingSet(panel, {4, 4, 4, 4});
    QWidget* inner = ui::make<QWidget>(panel, "inner", docked(Align::Client, 0, 0));
    uitest::settle();
    EXPECT_EQ(panel->geometry(), QRect(120, 0, 80, 100));
    EXPECT_EQ(inner->geometry(), QRect(4, 4, 72, 92));
}

TEST_F(AlignLayoutChangeTest, HitTestOffLetsTheMouseThrough) {
    QWidget* control = ui::make<QWidget>(&form_, "control", docked(Align::Client, 0, 0));
    ui::hitTestSet(control, false);
    EXPECT_TRUE(control->testAttribute(Qt::WA_TransparentForMouseEvents));
    ui::hitTestSet(control, true);
    EXPECT_FALSE(control->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
