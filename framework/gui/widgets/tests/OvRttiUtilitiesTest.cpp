// Run-time lookups by name: making an object by its constructor's argument count, reading a
// property, and collecting the components bound to an action, depth first.

#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "platform/ui/Rtti.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>

#include <memory>
#include <stdexcept>

namespace {

using namespace OvCoreGuiUtilities;

// QObject's invokable constructors: (parent) and ().
TEST(InstanceCreate, PicksTheConstructorByArgumentCount) {
    QObject parent;
    QObject* child = instanceCreate(QObject::staticMetaObject, {QVariant::fromValue(&parent)});
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), &parent);

    const std::unique_ptr<QObject> orphan(instanceCreate(QObject::staticMetaObject, {}));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->parent(), nullptr);

    EXPECT_EQ(instanceCreate(QObject::staticMetaObject, {QVariant(1), QVariant(2)}), nullptr);
}

TEST(InstanceCreate, AnArgumentTheConstructorCannotTakeThrows) {
    EXPECT_THROW(instanceCreate(QObject::staticMetaObject, {QVariant(QStringLiteral("parent"))}),
                 std::invalid_argument);
}

TEST(PropertyValueGet, ReadsDeclaredAndDynamicPropertiesWithoutCase) {
    QObject object;
    object.setObjectName(QStringLiteral("lblValue_"));
    object.setProperty("Hint", QStringLiteral("a hint"));
    EXPECT_EQ(propertyValueGet(object, u"OBJECTNAME").toString(), QStringLiteral("lblValue_"));
    EXPECT_EQ(propertyValueGet(object, u"hint").toString(), QStringLiteral("a hint"));
    EXPECT_FALSE(propertyValueGet(object, u"TextSettings").isValid());
}

class ActionComponentsFindTest : public ::testing::Test {
protected:
    QObject* component(QObject* owner, const char* name, QObject* action) {
        auto* made = new QObject(owner);
        made->setObjectName(QString::fromLatin1(name));
        if (action != nullptr) {
            made->setProperty("Action", QVariant::fromValue(action));
        }
        return made;
    }

    static QStringList names(const QList<QObject*>& found) {
        QStringList listed;
        for (const QObject* object : found) {
            listed.append(object->objectName());
        }
        return listed;
    }

    QObject action_;
    QObject other_;
    QObject root_;
};

TEST_F(ActionComponentsFindTest, AppendsMatchesDepthFirstEachBeforeWhatItOwns) {
    QObject* a = component(&root_, "a", &action_);
    component(a, "a1", &action_);
    component(a, "a2", &other_);
    component(&root_, "b", &other_);
    QObject* c = component(&root_, "c", nullptr);
    component(c, "c1", &action_);
    QObject owned;
    owned.setObjectName(QStringLiteral("ownedElsewhere"));
    owned.setProperty("Action", QVariant::fromValue(&action_));
    auto* kept = new QObject;
    kept->setObjectName(QStringLiteral("d"));
    kept->setProperty("Action", QVariant::fromValue(&action_));
    ui::own(&root_, kept);

    QObject before;
    before.setObjectName(QStringLiteral("before"));
    QList<QObject*> found{&before};
    actionComponentsFind(action_, root_, found);

    EXPECT_EQ(names(found), QStringList({"before", "a", "a1", "c1", "d"}));
}

TEST_F(ActionComponentsFindTest, ARootThatOwnsNothingLeavesTheList) {
    QList<QObject*> found{&other_};
    actionComponentsFind(action_, root_, found);
    EXPECT_EQ(found, QList<QObject*>{&other_});
}

} // namespace
