// Clients attach their owner's tree, show it in the current language at once, pass language
// changes on, and leave nothing behind in the manager when they detach or their owner goes.

#include "framework/gui/widgets/tests/OvI18nTestObjects.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ClientTest = I18nFixture;

TEST_F(ClientTest, FormMadeAfterALanguageChangeShowsItAtOnceAfterAttaching) {
    manager->localeSet(u"ru_RU");
    TranslatedForm form(u"Main window");
    int calls = 0;
    form.client.onLocaleChanged = [&](QObject* sender) {
        EXPECT_EQ(sender, manager);
        ++calls;
    };
    EXPECT_EQ(form.captionGet(), QStringLiteral("Main window"));

    form.client.managerSet(manager, true);
    EXPECT_EQ(form.client.managerGet(), manager);
    EXPECT_EQ(form.captionGet(), qtText(u"Главное окно"));
    EXPECT_EQ(form.settings->title, qtText(u"Настройки"));
    EXPECT_EQ(calls, 1);
    // The root is the client's own; the rest are remembered for forgetting.
    EXPECT_EQ(form.client.objectsGet(), std::set<QObject*>({form.settings}));

    manager->localeSet(u"de_DE");
    EXPECT_EQ(form.captionGet(), qtText(u"Hauptfenster"));
    EXPECT_EQ(calls, 2);
}

TEST_F(ClientTest, AttachingToTheSameManagerAgainDoesNothing) {
    TranslatedForm form(u"Main window");
    int calls = 0;
    form.client.onLocaleChanged = [&](QObject*) { ++calls; };
    form.client.managerSet(manager, true);
    form.captionSet(QStringLiteral("Changed"));
    form.client.managerSet(manager, false);
    EXPECT_EQ(form.captionGet(), QStringLiteral("Changed"));
    EXPECT_EQ(holdersCount(u"Changed"), -1);
    EXPECT_EQ(calls, 1);
    // Still recording: the second call did not switch that off.
    form.client.translate(true);
    EXPECT_EQ(holdersCount(u"Changed"), 1);
}

TEST_F(ClientTest, DetachingForgetsTheTreeAndStopsTheHandler) {
    TranslatedForm form(u"Main window");
    int calls = 0;
    form.client.onLocaleChanged = [&](QObject*) { ++calls; };
    form.client.managerSet(manager, true);
    form.client.managerSet(nullptr, false);
    EXPECT_EQ(form.client.managerGet(), nullptr);
    EXPECT_TRUE(form.client.objectsGet().empty());
    EXPECT_EQ(holdersCount(u"Main window"), 0);
    EXPECT_EQ(holdersCount(u"Settings"), 0);
    EXPECT_TRUE(manager->objectOriginalsGet().empty());

    manager->localeSet(u"ru_RU");
    EXPECT_EQ(form.captionGet(), QStringLiteral("Main window"));
    EXPECT_EQ(calls, 1);
}

TEST_F(ClientTest, WithoutAutoTranslateNothingIsRecorded) {
    TranslatedForm form(u"Main window");
    form.client.managerSet(manager, false);
    EXPECT_EQ(form.client.managerGet(), manager);
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(form.captionGet(), QStringLiteral("Main window"));
}

TEST_F(ClientTest, DestroyedOwnerIsNeitherWrittenNorCalled) {
    int calls = 0;
    auto form = std::make_unique<TranslatedForm>(u"Main window");
    form->client.onLocaleChanged = [&](QObject*) { ++calls; };
    form->client.managerSet(manager, true);
    TranslatedForm other(u"Main window");
    other.client.managerSet(manager, true);
    form.reset();
    EXPECT_EQ(holdersCount(u"Main window"), 1);

    // Under ASan a write into the freed form fails the test.
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other.captionGet(), qtText(u"Главное окно"));
}

TEST_F(ClientTest, DestroyedObjectLeavesTheClientsObjects) {
    TranslatedForm form(u"Main window");
    form.client.managerSet(manager, true);
    delete form.settings;
    EXPECT_TRUE(form.client.objectsGet().empty());
    EXPECT_EQ(holdersCount(u"Settings"), 0);
}

TEST_F(ClientTest, HandlerThatDestroysAnotherOwnerStopsItsHandler) {
    auto first = std::make_unique<TranslatedForm>(u"Main window");
    auto second = std::make_unique<TranslatedForm>(u"Settings");
    first->client.managerSet(manager, true);
    second->client.managerSet(manager, true);
    // Whichever runs first destroys the other.
    int calls = 0;
    first->client.onLocaleChanged = [&](QObject*) {
        ++calls;
        second.reset();
    };
    second->client.onLocaleChanged = [&](QObject*) {
        ++calls;
        first.reset();
    };
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(calls, 1);
}

TEST_F(ClientTest, RemovingAClientOfAnotherManagerChangesNothing) {
    OvI18nManager otherManager(nullptr, u"Tests");
    TranslatedForm form(u"Main window");
    form.client.managerSet(manager, true);
    otherManager.clientRemove(&form.client);
    manager->clientRemove(nullptr);
    EXPECT_EQ(form.client.managerGet(), manager);
    EXPECT_EQ(holdersCount(u"Main window"), 1);
}

TEST_F(ClientTest, ClientNeverAttachedChangesNothing) {
    {
        TranslatedForm form(u"Main window");
    }
    EXPECT_TRUE(manager->originalsGet().empty());
}

TEST_F(ClientTest, DestroyingTheManagerDetachesItsClientsAndKeepsTheTexts) {
    TranslatedForm first(u"Main window");
    TranslatedForm second(u"Settings");
    first.client.managerSet(manager, true);
    second.client.managerSet(manager, true);
    manager->localeSet(u"ru_RU");
    delete manager;
    manager = nullptr;
    EXPECT_EQ(first.client.managerGet(), nullptr);
    EXPECT_EQ(second.client.managerGet(), nullptr);
    EXPECT_TRUE(first.client.objectsGet().empty());
    EXPECT_EQ(first.captionGet(), qtText(u"Главное окно"));
    EXPECT_EQ(second.captionGet(), qtText(u"Настройки"));
}

TEST_F(ClientTest, ClientBuiltWithAManagerIsRegisteredButRecordsNothing) {
    ui::Form form;
    form.captionSet(QStringLiteral("Main window"));
    OvI18nManagerClient client(&form, manager);
    EXPECT_EQ(client.managerGet(), manager);
    EXPECT_TRUE(manager->originalsGet().empty());
    client.translate(false);
    EXPECT_EQ(holdersCount(u"Main window"), 1);
}

} // namespace
