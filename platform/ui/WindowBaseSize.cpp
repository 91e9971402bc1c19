#include "platform/ui/WindowBaseSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace ui {

namespace {

bool isSurfaceMade(const QEvent& event) {
    return event.type() == QEvent::PlatformSurface &&
           static_cast<const QPlatformSurfaceEvent&>(event).surfaceEventType() ==
               QPlatformSurfaceEvent::SurfaceCreated;
}

class baseSizeGiver : public QObject {
public:
    using QObject::QObject;

protected:
    // Qt writes the size hints again as it maps the window, with the base size given here.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isSurfaceMade(*event) && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isTopLevel() && !window->baseSize().isValid()) {
                window->setBaseSize(QSize(0, 0));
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

} // namespace ui
