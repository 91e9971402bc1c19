#pragma once
// A colour picker: a saturation/value field beside a hue bar. Its colour is ARGB with the
// alpha always 0xFF (a colour set with another alpha reads back opaque). onChange runs when
// a click or drag picks another colour and when code sets another one.
//
//   cpColor_->colorSet(0xFF3060C0);
//   cpColor_->onChange = [this] { sampleShow(cpColor_->colorGet()); };

#include <QRect>
#include <QWidget>
#include <QtGlobal>

#include <functional>

namespace ui {

class ColorPanel : public QWidget {
    Q_OBJECT

public:
    explicit ColorPanel(QWidget* parent = nullptr);

    quint32 colorGet() const { return color_; }
    void colorSet(quint32 argb);

    QSize sizeHint() const override;

    std::function<void()> onChange;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Part { None, Field, HueBar };

    QRect fieldRect() const;
    QRect hueBarRect() const;
    void pick(const QPoint& point);
    // Takes the colour; notifies when it differs from the one held.
    void colorTake(quint32 argb);
    void fieldPaint(QPainter& painter) const;
    void hueBarPaint(QPainter& painter) const;

    quint32 color_ = 0xFFFFFFFF;
    // Kept apart from the colour: greys have no hue of their own, and the bar keeps its place.
    int hue_ = 0;
    Part dragged_ = Part::None;
};

} // namespace ui
