#include "app/shell/testing/ColorEditorAnswer.h"

#include "app/shell/TFrmChartColorEditor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace shelltest {

namespace {

TFrmChartColorEditor* shownColorEditor() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<TFrmChartColorEditor*>(window); editor != nullptr && editor->isVisible()) {
            return editor;
        }
    }
    return nullptr;
}

} // namespace

ColorEditorAnswer::ColorEditorAnswer(const char* hex) {
    QTimer::singleShot(0, [this, hex] {
        TFrmChartColorEditor* editor = shownColorEditor();
        if (editor == nullptr) {
            return;
        }
        title = ui::find<QLabel>(editor, QStringLiteral("lblTitle_"))->text();
        if (hex == nullptr) {
            editor->close();
            return;
        }
        ui::Edit* field = ui::find<ui::Edit>(editor, QStringLiteral("txtRgbHex_"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromLatin1(hex));
        QTest::keyClick(field, Qt::Key_Return);
        ui::find<ui::Button>(editor, QStringLiteral("btnApply_"))->click();
    });
}

ColorEditorAnswer::~ColorEditorAnswer() {
    uitest::settle();
}

} // namespace shelltest
