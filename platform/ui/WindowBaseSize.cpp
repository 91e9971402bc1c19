#include "platform/ui/WindowBaseSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

class baseSizeGiver : public QObject {
public:
    using QObject::QObject;

protected:
    // As the window is shown, before it is mapped: the widget it holds has had its own show
    // event, where a message box fixes its size.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isTopLevel()) {
                window->setBaseSize(window->minimumSize());
            }
        }
        return false;
    }
};

} // namespace

void windowBaseSizeWatch() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new baseSizeGiver(application));
}

void minimumSizeGive(QWidget& window, const QSize& minimum) {
    window.setBaseSize(minimum);
    window.setMinimumSize(minimum);
}

} // namespace ui
