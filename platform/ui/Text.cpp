#include "platform/ui/Text.h"

#include "platform/ui/Make.h"

namespace ui {

namespace {

constexpr qreal pointsPerInch = 72;

} // namespace

QLabel* text(QWidget* container, const char* name, const Placement& placement) {
    QLabel* label = make<QLabel>(container, name, placement);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Points keep the fraction that a whole-pixel size would lose.
void fontSizeSet(QWidget* control, qreal pixels) {
    QFont font = control->font();
    font.setPointSizeF(pixels * pointsPerInch / control->logicalDpiY());
    control->setFont(font);
}

qreal fontSizeGet(const QWidget* control) {
    const QFont font = control->font();
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    return font.pointSizeF() * control->logicalDpiY() / pointsPerInch;
}

void fontColorSet(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

QColor fontColorGet(const QWidget* control) {
    return control->palette().color(QPalette::WindowText);
}

} // namespace ui
