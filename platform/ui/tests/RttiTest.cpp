// Properties by name without case, declared then dynamic; the owned tree the managers walk;
// and owned sets that delete with their owner and never twice (run under ASan).

#include "platform/ui/DataModule.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <memory>

namespace {

struct LookupCase {
    const char* name;
    const char* property;
    // The text read; null when nothing is found.
    const char* expected;
};

class PropertyLookupTest : public ::testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        form_.setWindowTitle(QStringLiteral("Main"));
        box_ = ui::make<QGroupBox>(&form_, "grpInfo_");
        box_->setTitle(QStringLiteral("Info"));
        box_->setProperty("Hint", QStringLiteral("box hint"));
        ui::make<ui::Memo>(&form_, "memNotes_")->textSet(QStringLiteral("a\nb"));
    }

    QObject* target() const {
        const QString name = QString::fromLatin1(GetParam().name);
        if (name.startsWith(QLatin1String("Form"))) {
            return const_cast<ui::Form*>(&form_);
        }
        if (name.startsWith(QLatin1String("Memo"))) {
            return ui::find<ui::Memo>(&form_, QStringLiteral("memNotes_"));
        }
        return box_;
    }

    ui::Form form_;
    QGroupBox* box_ = nullptr;
};

TEST_P(PropertyLookupTest, ReadsByNameWithoutCase) {
    const LookupCase& c = GetParam();
    const QVariant value = ui::rtti::propertyGet(target(), QString::fromLatin1(c.property));
    if (c.expected == nullptr) {
        EXPECT_FALSE(value.isValid());
    } else {
        EXPECT_EQ(value.toString(), QString::fromUtf8(c.expected));
    }
}

const LookupCase lookupCases[] = {
    {"FormCaption", "Caption", "Main"},
    {"FormCaptionLowerCase", "caption", "Main"},
    {"FormCaptionUpperCase", "CAPTION", "Main"},
    {"FormObjectNameDeclared", "objectname", ""},
    {"FormMissing", "Hint", nullptr},
    {"GroupBoxTextIsItsTitle", "Text", "Info"},
    {"GroupBoxTitle", "title", "Info"},
    {"GroupBoxDynamicHint", "hint", "box hint"},
    {"GroupBoxMissing", "Action", nullptr},
    {"MemoTextJoinedByCrLf", "text", "a\r\nb"},
};

INSTANTIATE_TEST_SUITE_P(Table, PropertyLookupTest, ::testing::ValuesIn(lookupCases), uitest::caseName<LookupCase>);

TEST(PropertySetTest, WritesDeclaredAndExistingDynamicPropertiesOnly) {
    ui::Form form;
    EXPECT_TRUE(ui::rtti::propertySet(&form, QStringLiteral("caption"), QStringLiteral("Set")));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Set"));
    // Read-only: QWidget's width.
    EXPECT_FALSE(ui::rtti::propertySet(&form, QStringLiteral("Width"), 10));
    EXPECT_FALSE(ui::rtti::propertySet(&form, QStringLiteral("Hint"), QStringLiteral("new")));
    EXPECT_FALSE(form.property("Hint").isValid());
    form.setProperty("Hint", QStringLiteral("old"));
    EXPECT_TRUE(ui::rtti::propertySet(&form, QStringLiteral("HINT"), QStringLiteral("new")));
    EXPECT_EQ(form.property("Hint").toString(), QStringLiteral("new"));
}

TEST(PropertyFindTest, FindsOnTheTypeWithoutAnObject) {
    EXPECT_TRUE(ui::rtti::propertyFind(&ui::Form::staticMetaObject, QStringLiteral("caption")).isWritable());
    EXPECT_STREQ(ui::rtti::propertyFind(&QLabel::staticMetaObject, QStringLiteral("TEXT")).name(), "text");
    EXPECT_FALSE(ui::rtti::propertyFind(&QObject::staticMetaObject, QStringLiteral("Caption")).isValid());
}

// Tells which objects were deleted, in order.
class Deletions {
public:
    void watch(QObject* object, const QString& name) {
        object->setObjectName(name);
        QObject::connect(object, &QObject::destroyed, [this, name] { order_.append(name); });
    }
    const QStringList& order() const { return order_; }

private:
    QStringList order_;
};

QStringList names(const QList<QObject*>& objects) {
    QStringList result;
    for (const QObject* object : objects) {
        result.append(object->objectName());
    }
    return result;
}

TEST(OwnedSetTest, OwnedComeAfterChildrenInOwningOrder) {
    ui::DataModule module;
    module.setObjectName(QStringLiteral("dmMain_"));
    auto* firstChild = new QObject(&module);
    firstChild->setObjectName(QStringLiteral("child1"));
    auto overlay = std::make_unique<QWidget>();
    overlay->setObjectName(QStringLiteral("overlay"));
    auto* popup = new QWidget;
    popup->setObjectName(QStringLiteral("popup"));
    ui::own(&module, overlay.release());
    ui::own(&module, popup);
    ui::own(&module, firstChild);
    auto* secondChild = new QObject(&module);
    secondChild->setObjectName(QStringLiteral("child2"));
    // The set's holder is no component; a child owned as well is listed once.
    EXPECT_EQ(names(ui::rtti::ownedGet(&module)),
              (QStringList{QStringLiteral("child1"), QStringLiteral("child2"), QStringLiteral("overlay"),
                           QStringLiteral("popup")}));
}

TEST(OwnedSetTest, OwnerDeletesWhatItOwnsLastOwnedFirst) {
    Deletions deletions;
    QPointer<QObject> first;
    QPointer<QObject> second;
    {
        ui::DataModule module;
        first = new QWidget;
        second = new QObject;
        deletions.watch(first, QStringLiteral("first"));
        deletions.watch(second, QStringLiteral("second"));
        ui::own(&module, first);
        ui::own(&module, second);
    }
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(deletions.order(), (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
}

TEST(OwnedSetTest, AnObjectDeletedByItsParentFirstIsGoneFromTheSet) {
    ui::DataModule module;
    {
        ui::Form form;
        auto* overlay = ui::make<QWidget>(&form, "overlay");
        ui::own(&module, overlay);
        EXPECT_EQ(ui::rtti::ownedGet(&module).size(), 1);
    }
    EXPECT_TRUE(ui::rtti::ownedGet(&module).isEmpty());
    // The module's deletion must not touch the deleted widget (ASan watches).
}

TEST(OwnedSetTest, AWidgetOwnerDeletesAnOwnedWidgetShownInAnotherForm) {
    ui::Form mainForm;
    QPointer<QWidget> overlay;
    {
        auto owner = std::make_unique<QObject>();
        overlay = new QWidget;
        ui::own(owner.get(), overlay);
        overlay->setParent(&mainForm);
    }
    EXPECT_TRUE(overlay.isNull());
    EXPECT_TRUE(mainForm.findChildren<QWidget*>().isEmpty());
}

TEST(FindTest, FindsByNameThroughChildrenAndOwnedSets) {
    ui::Form form;
    auto* panel = ui::make<ui::Layout>(&form, "layBtns_");
    auto* ok = ui::make<QLabel>(panel, "lblOK_");
    ui::DataModule module;
    auto* popup = new ui::Form;
    popup->setObjectName(QStringLiteral("frmPopup_"));
    ui::own(&module, popup);
    auto* inPopup = ui::make<QLabel>(popup, "lblHint_");
    EXPECT_EQ(ui::find<QLabel>(&form, QStringLiteral("lblOK_")), ok);
    EXPECT_EQ(ui::find<QLabel>(&module, QStringLiteral("lblHint_")), inPopup);
    EXPECT_EQ(ui::find<QLabel>(&form, QStringLiteral("layBtns_")), nullptr);
    EXPECT_EQ(ui::find<QLabel>(&form, QStringLiteral("nothing")), nullptr);
}

} // namespace
