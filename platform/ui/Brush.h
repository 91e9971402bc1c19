#pragma once
// How a shape paints its inside or its outline: a kind and a colour, and for an outline its
// thickness. The thickness is part of the shape's geometry, so it keeps counting when the
// outline paints nothing (kind None or a transparent colour). The shape owning a brush is
// told of each change.
//
//   panel_->strokeGet().kindSet(ui::BrushKind::None);
//   panel_->fillGet().colorSet(Qt::white);

#include <QColor>

#include <functional>

namespace ui {

enum class BrushKind { None, Solid };

class Brush {
public:
    explicit Brush(const QColor& colour, std::function<void()> changed = {});
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    BrushKind kindGet() const { return kind_; }
    void kindSet(BrushKind kind);
    QColor colorGet() const { return colour_; }
    void colorSet(const QColor& colour);

    // Solid and not fully transparent.
    bool paints() const { return kind_ == BrushKind::Solid && colour_.alpha() > 0; }

protected:
    void changed() const;

private:
    BrushKind kind_ = BrushKind::Solid;
    QColor colour_;
    std::function<void()> changed_;
};

class StrokeBrush : public Brush {
public:
    StrokeBrush(const QColor& colour, qreal thickness, std::function<void()> changed = {});

    qreal thicknessGet() const { return thickness_; }
    void thicknessSet(qreal thickness);

    // Paints, with a thickness above 0.
    bool draws() const { return paints() && thickness_ > 0; }

private:
    qreal thickness_;
};

} // namespace ui
