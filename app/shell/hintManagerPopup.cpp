// The hint manager's popup: its parts and their look, the measuring of its texts and its
// place beside the pointer.

#include "app/shell/hintManager.h"
#include "app/shell/hintPopupGeometry.h"

#include "platform/ui/Form.h"
#include "platform/ui/Measure.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Text.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <numbers>

namespace {

// The panel's look until the owner styles it.
const QColor panelFill = QColor::fromRgba(0xFFE0E0E0);
// A soft shadow 3 units towards the bottom right, 60 % black.
constexpr qreal shadowDistance = 3;
constexpr qreal shadowBlur = 6;
const QColor shadowColour = QColor(0, 0, 0, 153);

QLabel* hintText(ui::Rectangle* panel, const char* name, ui::Align align) {
    QLabel* text = ui::text(panel, name, {.align = align});
    ui::hitTestSet(text, false);
    return text;
}

} // namespace

void hintManager::popupBuild() {
    popup_ = new ui::Popup;
    popup_->setObjectName(QStringLiteral("popup_"));
    popup_->onClosePopup = [this] { popupClosed(); };
    ui::own(this, popup_);
    backdrop_ = new QLabel(popup_);
    backdrop_->setObjectName(QStringLiteral("backdrop_"));
    panelBuild();
    // Made last, so above the panel.
    veil_ = new QLabel(popup_);
    veil_->setObjectName(QStringLiteral("veil_"));
    veil_->hide();
}

void hintManager::panelBuild() {
    panelFrame_ = new QWidget(popup_);
    panelFrame_->setObjectName(QStringLiteral("panelFrame_"));
    shadow_ = new QGraphicsDropShadowEffect(panelFrame_);
    shadow_->setOffset(shadowDistance * std::cos(std::numbers::pi / 4), shadowDistance * std::sin(std::numbers::pi / 4));
    shadow_->setBlurRadius(shadowBlur);
    shadow_->setColor(shadowColour);
    shadow_->setEnabled(false);
    panelFrame_->setGraphicsEffect(shadow_);

    panel_ = new ui::Rectangle(panelFrame_);
    panel_->setObjectName(QStringLiteral("panel_"));
    panel_->fillSet(panelFill);
    ui::hitTestSet(panel_, false);

    title_ = hintText(panel_, "title_", ui::Align::Top);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title_->setFont(titleFont);
    title_->setAlignment(Qt::AlignCenter);

    body_ = hintText(panel_, "body_", ui::Align::Client);
    body_->setWordWrap(true);
    bodyAlignSet(Qt::AlignLeading);
}

ui::Brush& hintManager::fillGet() {
    return panel_->fillGet();
}

ui::StrokeBrush& hintManager::strokeGet() {
    return panel_->strokeGet();
}

// The backdrop laid over the panel at the rest of the opacity shows the panel at its
// opacity: Qt draws an opacity effect inside the shadow's effect wrongly.
void hintManager::opacitySet(float opacity) {
    ui::opacitySet(veil_, 1 - opacity);
    veil_->setVisible(opacity < 1);
}

ui::ControlFont hintManager::titleFontGet() {
    return ui::ControlFont(*title_);
}

ui::ControlFont hintManager::bodyFontGet() {
    return ui::ControlFont(*body_);
}

void hintManager::bodyAlignSet(Qt::AlignmentFlag align) {
    body_->setAlignment(align | Qt::AlignVCenter);
}

void hintManager::titleMeasure() {
    const QString title = title_->text();
    if (title.isEmpty()) {
        title_->hide();
        titleSize_ = QSizeF(0, 0);
        return;
    }
    // One line in its own width.
    const QRectF measured = ui::Measure::controlTextRect(*title_, title, false, QRectF());
    titleSize_ = QSizeF(hintTitleWidth(measured.width()), measured.height());
    ui::heightSet(title_, float(measured.height()));
    title_->show();
}

void hintManager::bodyMeasure() {
    const QString body = body_->text();
    if (body.isEmpty()) {
        bodySize_ = QSizeF(0, 0);
        return;
    }
    // Never smaller than the bounds.
    bodySize_ = hintBodySize(ui::Measure::controlTextRect(*body_, body, true, hintBodyBounds(titleSize_)));
}

void hintManager::popupLayout() {
    const QSizeF size = hintPopupSize(titleSize_, bodySize_, panel_->strokeGet().thicknessGet());
    const QPointF corner = hintPopupCorner(pointer_, size, QSizeF(ownerForm_->size()));
    QRectF panelOnScreen(QPointF(ownerForm_->mapToGlobal(corner)), size);
    if (const QScreen* screen = QGuiApplication::screenAt(ownerForm_->mapToGlobal(pointer_.toPoint()))) {
        panelOnScreen = hintKeptInside(panelOnScreen, QRectF(screen->availableGeometry()));
    }
    const QRect panelRect(panelOnScreen.topLeft().toPoint(), size.toSize());
    // The window reaches as far as the shadow does.
    const QRect panelArea(QPoint(0, 0), panelRect.size());
    const QRect shadowArea = shadow_->isEnabled() ? shadow_->boundingRectFor(panelArea).toAlignedRect() : panelArea;
    const QRect windowRect = shadowArea.translated(panelRect.topLeft());

    popup_->placementRectangleSet(windowRect);
    panelFrame_->setGeometry(QRect(QPoint(0, 0), windowRect.size()));
    panel_->setGeometry(panelArea.translated(-shadowArea.topLeft()));
    backdrop_->setGeometry(panelFrame_->geometry());
    veil_->setGeometry(panelFrame_->geometry());
    backdropGrab(windowRect);
}

// The owner form as it looks under the window, so that the panel's opacity and shadow show
// the form beneath as they would on a window system that composes translucent windows.
void hintManager::backdropGrab(const QRect& windowRect) {
    const qreal pixelRatio = ownerForm_->devicePixelRatioF();
    QPixmap backdrop(windowRect.size() * pixelRatio);
    backdrop.setDevicePixelRatio(pixelRatio);
    backdrop.fill(ownerForm_->palette().color(QPalette::Window));
    const QRect windowInForm(ownerForm_->mapFromGlobal(windowRect.topLeft()), windowRect.size());
    const QRect formArea = windowInForm & ownerForm_->rect();
    if (!formArea.isEmpty()) {
        QPainter painter(&backdrop);
        painter.drawPixmap(formArea.topLeft() - windowInForm.topLeft(), ownerForm_->grab(formArea));
    }
    backdrop_->setPixmap(backdrop);
    veil_->setPixmap(backdrop);
}
