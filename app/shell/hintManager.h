#pragma once
// The program's own hint popups, in place of Qt's tool tips. A timer samples the mouse
// pointer (every 250 ms, every 50 ms while a hint shows); over a control of the owner form
// whose "Hint", or whose action's hint, is not empty, a small panel opens beside the pointer:
// the control's "Text" (else its action's) as a bold italic title over the hint, wrapped.
// The panel follows the pointer, goes when the pointer reaches a control without a hint and
// closes by itself 5 s after it opened; it opens again for that control only after the
// pointer has been over another one. Nothing shows while a menu or drop-down list is open,
// nor ever when the owner is no ui::Form. The manager starts off.
//
//   hintManager_ = new hintManager(this);
//   hintManager_->strokeGet().kindSet(ui::BrushKind::None);
//   hintManager_->shadowGet().setEnabled(true);
//   hintManager_->enabledSet(true);

#include "platform/ui/Brush.h"
#include "platform/ui/ControlFont.h"
#include "platform/uicore/OvUiTimer.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSizeF>

#include <cstdint>

class QGraphicsDropShadowEffect;
class QLabel;
class QWidget;

namespace ui {
class Form;
class Popup;
class Rectangle;
} // namespace ui

class hintManager : public QObject {
    Q_OBJECT

public:
    // A child of the owner, deleted with it; it watches the owner's controls when the owner
    // is a ui::Form.
    explicit hintManager(QObject* owner);
    ~hintManager() override;

    // On: polling starts (the first poll after 100 ms). Off: polling stops and a shown hint
    // closes at once. Switching to the state it is in changes nothing.
    void enabledSet(bool on);

    // The panel's look, for the owner to style. The panel starts light grey (0xFFE0E0E0) with
    // a black outline 1 unit thick; the outline's thickness counts in the popup's size even
    // when the outline is not drawn.
    ui::Brush& fillGet();
    ui::StrokeBrush& strokeGet();
    // 0 to 1; covers the texts and the shadow too.
    void opacitySet(float opacity);
    // The panel's drop shadow; disabled at first.
    QGraphicsDropShadowEffect& shadowGet() { return *shadow_; }
    ui::ControlFont titleFontGet();
    ui::ControlFont bodyFontGet();
    // Qt::AlignLeading (at first), Qt::AlignHCenter or Qt::AlignTrailing.
    void bodyAlignSet(Qt::AlignmentFlag align);

private:
    enum class State { Off = 0, Idle = 1, Shown = 3 };

    void popupBuild();
    void panelBuild();
    void pollTimerTick();
    void controlHover(QWidget* control, QPointF point);
    void textsFromControl();
    void titleMeasure();
    void bodyMeasure();
    void pointerMove(QPointF point);
    void popupLayout();
    void backdropGrab(const QRect& windowRect);
    void showStart();
    void popupShow();
    void popupHide();
    void showTimerTick();
    void popupClosed();

    State state_ = State::Off;
    // How long a shown hint stays up, in milliseconds.
    const std::int32_t hideDelay_ = 5000;
    ui::Form* const ownerForm_;
    // The control whose texts are loaded; null makes the next poll examine the control again.
    QPointer<QWidget> control_;
    // The pointer's last position in the owner form.
    QPointF pointer_;

    // The hint window holds the owner form's pixels beneath it, the panel's frame, as big as
    // the window, whose drop shadow is the panel's, and over them the form's pixels again,
    // as transparent as the panel is opaque.
    ui::Popup* popup_ = nullptr;
    QLabel* backdrop_ = nullptr;
    QWidget* panelFrame_ = nullptr;
    QLabel* veil_ = nullptr;
    ui::Rectangle* panel_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* body_ = nullptr;
    QGraphicsDropShadowEffect* shadow_ = nullptr;

    OvUiTimer showTimer_;
    OvUiTimer pollTimer_;

    QSizeF titleSize_{0, 0};
    QSizeF bodySize_{0, 0};
};
