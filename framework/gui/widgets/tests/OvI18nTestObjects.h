#pragma once
// Components of the translation manager's tests, and a fixture with a manager over the tests'
// catalogues (domain "Tests": ru_RU and de_DE; the native language en_GB has none).

#include "framework/gui/tests/OvGuiTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "platform/ui/DataModule.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiString.h"

#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A component with a property of each kind that registration tells apart, and two
// object-valued ones, of which one is named so that it is never followed.
class Sample : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Title MEMBER title)
    Q_PROPERTY(QString Label READ labelGet)
    Q_PROPERTY(int Number MEMBER number)
    Q_PROPERTY(QStringList Lines MEMBER lines)
    Q_PROPERTY(QObject* Partner MEMBER partner)
    Q_PROPERTY(QObject* Parent MEMBER parentLink)

public:
    explicit Sample(const QString& text = QString(), QObject* owner = nullptr)
        : QObject(owner), title(text) {}

    QString labelGet() const { return title; }

    QString title;
    int number = 0;
    QStringList lines;
    QObject* partner = nullptr;
    QObject* parentLink = nullptr;
};

class DerivedSample : public Sample {
    Q_OBJECT

public:
    using Sample::Sample;
};

// A list by the "Items" and "Count" convention; its items are not its children.
class SampleList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ countGet)

public:
    using QObject::QObject;
    Q_INVOKABLE QObject* Items(int index) const { return items.value(index); }
    int countGet() const { return static_cast<int>(items.size()); }

    QList<QObject*> items;
};

// "Items" without "Count": not a list.
class UncountedList : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE QObject* Items(int index) const { return items.value(index); }

    QList<QObject*> items;
};

inline QString qtText(const char16_t* text) {
    return ui::qt(OvString(text));
}

// A manager owned by a data module, with "Caption" of forms and "Title" and "Lines" of samples
// registered, on the tests' catalogues in the native language.
class I18nFixture : public testing::Test {
protected:
    I18nFixture() {
        folder_.catalogueAdd("manager_ru", "Tests.ru_RU.mo");
        folder_.catalogueAdd("manager_de", "Tests.de_DE.mo");
        OvI18nManager::translationSearchPathsSet({folder_.text()});
        OvI18nManager::defaultLocaleSet(u"en_GB");
        OvStringI18n::instanceGet().localeSet(u"en_GB");
        manager = new OvI18nManager(&owner, u"Tests");
        manager->translatablePropertiesSet(&ui::Form::staticMetaObject, u"Caption", false);
        manager->translatablePropertiesSet(&Sample::staticMetaObject, u"Title,Lines", false);
    }

    // The holders of the text's record; -1 when there is none.
    int holdersCount(const OvString& text) const {
        const OvI18nManager::OriginalPtr original = manager->originalFind(text);
        return original ? static_cast<int>(original->holders.size()) : -1;
    }

    TempFolder folder_;
    ui::DataModule owner;
    OvI18nManager* manager = nullptr;
};

// A form that takes part in translation through its client, as the screens do.
class TranslatedForm : public ui::Form {
public:
    explicit TranslatedForm(const char16_t* caption, const char16_t* settings = u"Settings") {
        captionSet(qtText(caption));
        this->settings = new Sample(qtText(settings), this);
    }

    Sample* settings;
    OvI18nManagerClient client{this, nullptr};
};
