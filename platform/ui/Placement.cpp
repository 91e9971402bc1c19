#include "platform/ui/Placement.h"

#include "platform/ui/AlignLayout.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace ui {

namespace {

// Changes the control's placement in its align layout; a window, which no layout places,
// takes sizes and positions on its own geometry.
template <class Change> void placementChange(QWidget* control, Change change) {
    if (AlignLayout* layout = AlignLayout::placing(control)) {
        Placement placement = layout->placementGet(control);
        change(placement);
        layout->placementSet(control, placement);
        return;
    }
    const QRect now = control->geometry();
    Placement placement;
    placement.x = float(now.x());
    placement.y = float(now.y());
    placement.width = float(now.width());
    placement.height = float(now.height());
    change(placement);
    control->setGeometry(qRound(placement.x), qRound(placement.y), qRound(placement.width),
                         qRound(placement.height));
}

} // namespace

Placement placementGet(const QWidget* control) {
    const AlignLayout* layout = AlignLayout::placing(control);
    return layout != nullptr ? layout->placementGet(control) : Placement{};
}

void alignSet(QWidget* control, Align align) {
    placementChange(control, [&](Placement& placement) { placement.align = align; });
}

void marginsSet(QWidget* control, const QMarginsF& margins) {
    placementChange(control, [&](Placement& placement) { placement.margins = margins; });
}

void positionSet(QWidget* control, float x, float y) {
    placementChange(control, [&](Placement& placement) {
        placement.x = x;
        placement.y = y;
    });
}

void widthSet(QWidget* control, float width) {
    placementChange(control, [&](Placement& placement) { placement.width = width; });
}

void heightSet(QWidget* control, float height) {
    placementChange(control, [&](Placement& placement) { placement.height = height; });
}

void sizeSet(QWidget* control, float width, float height) {
    placementChange(control, [&](Placement& placement) {
        placement.width = width;
        placement.height = height;
    });
}

QRectF boundsGet(const QWidget* control) {
    const AlignLayout* layout = AlignLayout::placing(control);
    return layout != nullptr ? layout->boundsGet(control) : QRectF(control->geometry());
}

void paddingSet(QWidget* container, const QMarginsF& padding) {
    if (AlignLayout* layout = AlignLayout::of(container)) {
        layout->paddingSet(padding);
    }
}

QMarginsF paddingGet(const QWidget* container) {
    const auto* layout = qobject_cast<const AlignLayout*>(container->layout());
    return layout != nullptr ? layout->paddingGet() : QMarginsF();
}

void bringToFront(QWidget* control) {
    control->raise();
    if (AlignLayout* layout = AlignLayout::placing(control)) {
        layout->toBack(control);
    }
}

void hitTestSet(QWidget* control, bool hitTest) {
    control->setAttribute(Qt::WA_TransparentForMouseEvents, !hitTest);
}

void opacitySet(QWidget* control, qreal opacity) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(control->graphicsEffect());
    if (effect == nullptr) {
        effect = new QGraphicsOpacityEffect(control);
        control->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace ui
