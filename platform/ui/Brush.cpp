#include "platform/ui/Brush.h"

#include <utility>

namespace ui {

Brush::Brush(const QColor& colour, std::function<void()> changed)
    : colour_(colour), changed_(std::move(changed)) {}

void Brush::kindSet(BrushKind kind) {
    kind_ = kind;
    changed();
}

void Brush::colorSet(const QColor& colour) {
    colour_ = colour;
    changed();
}

void Brush::changed() const {
    if (changed_) {
        changed_();
    }
}

StrokeBrush::StrokeBrush(const QColor& colour, qreal thickness, std::function<void()> changed)
    : Brush(colour, std::move(changed)), thickness_(thickness) {}

void StrokeBrush::thicknessSet(qreal thickness) {
    thickness_ = thickness;
    changed();
}

} // namespace ui
