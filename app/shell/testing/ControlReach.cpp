#include "app/shell/testing/ControlReach.h"

#include "platform/ui/Rtti.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QScrollArea>

#include <string>

namespace shelltest {

namespace {

std::string pointText(const QPoint& point) {
    return std::to_string(point.x()) + "," + std::to_string(point.y());
}

std::string rectText(const QRect& rect) {
    return pointText(rect.topLeft()) + " " + std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

void scrolledIntoView(QWidget& control) {
    for (QWidget* up = control.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* box = qobject_cast<QScrollArea*>(up)) {
            box->ensureWidgetVisible(&control, 0, 0);
        }
    }
    uitest::settle();
}

} // namespace

::testing::AssertionResult controlReached(const QWidget& window, const char* name, const QRect& area) {
    QWidget* control = ui::find<QWidget>(&window, QString::fromLatin1(name));
    if (control == nullptr || !control->isVisible()) {
        return ::testing::AssertionFailure() << name << " is not shown";
    }
    scrolledIntoView(*control);
    const QPoint centre = control->mapToGlobal(control->rect().center());
    const QRect shown = QRect(window.mapToGlobal(QPoint()), window.size()).intersected(area);
    if (!shown.contains(centre)) {
        return ::testing::AssertionFailure() << name << "'s centre " << pointText(centre)
                                             << " is off the window's part on the screen, " << rectText(shown);
    }
    const QWidget* found = ui::Screen::controlAt(window, centre);
    if (found != control && !control->isAncestorOf(found)) {
        return ::testing::AssertionFailure() << name << "'s centre shows "
                                             << (found != nullptr ? found->objectName().toStdString() : "nothing");
    }
    return ::testing::AssertionSuccess();
}

} // namespace shelltest
