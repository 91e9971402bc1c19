#include "platform/ui/WidthWatch.h"

#include "platform/uicore/OvGuardedCall.h"

#include <QResizeEvent>

#include <utility>

namespace ui {

namespace {

class WidthWatch : public QObject {
public:
    WidthWatch(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    // Qt hands a resize to the widget's layout before its event filters.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) {
            const auto* resize = static_cast<const QResizeEvent*>(event);
            if (resize->size().width() != resize->oldSize().width()) {
                // A copy: the handler may delete the widget, and with it this watch.
                const std::function<void()> handler = handler_;
                ovGuardedCall(handler);
            }
        }
        return false;
    }

private:
    std::function<void()> handler_;
};

} // namespace

void widthWatch(QWidget* widget, std::function<void()> handler) {
    new WidthWatch(widget, std::move(handler));
}

} // namespace ui
