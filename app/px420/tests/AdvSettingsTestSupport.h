#pragma once
// The PX420 advanced-settings dialog under test: its controls found by their designed names,
// and the user's acts on them.

#include "app/devices/px420DeviceSettings.h"
#include "app/px420/TFrmPX420AdvStngs.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Rtti.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QString>
#include <QTest>

#include <memory>

namespace advtest {

class AdvSettingsDialog {
public:
    explicit AdvSettingsDialog(bool isRegion0643 = false)
        : dialog_(std::make_unique<TFrmPX420AdvStngs>(nullptr, isRegion0643)) {}

    TFrmPX420AdvStngs& dialog() { return *dialog_; }

    template <class T> T* control(const char* name) const {
        T* found = ui::find<T>(dialog_.get(), QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    ui::Edit* edit(const char* name) const { return control<ui::Edit>(name); }
    ui::ComboBox* list(const char* name) const { return control<ui::ComboBox>(name); }
    QCheckBox* screenBox(std::size_t index) const {
        return control<QCheckBox>(
            QStringLiteral("cbShowScreen%1_").arg(index).toLatin1().constData());
    }

    // As the user picks an item from the drop-down list.
    void pick(const char* listName, int row) const { list(listName)->setCurrentIndex(row); }
    // As the user clears the field and types the keys.
    void type(const char* editName, const char* keys) const {
        ui::Edit* field = edit(editName);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromLatin1(keys));
    }
    void click(const char* buttonName) const { control<ui::Button>(buttonName)->click(); }

private:
    std::unique_ptr<TFrmPX420AdvStngs> dialog_;
};

inline px420DeviceSettings factorySettings() {
    px420DeviceSettings settings;
    settings.defaultsSet();
    return settings;
}

} // namespace advtest
