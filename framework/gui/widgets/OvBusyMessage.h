#pragma once
// A short message with a turning spinner, and optionally a Cancel button, shown while the
// application is busy. As an overlay (Mode::Overlay) it lies over the whole of a parent form
// and dims it under a centred panel; as a window (Mode::Window) it is a borderless,
// transparent, stay-on-top form of its own, centred over the main form. Without a parent set
// the first show takes the application's main form. It takes no keyboard focus and runs no
// modal loop; the dimming rectangle catches the clicks meant for the covered form.
//
//   busy_ = new OvBusyMessage(this, OvBusyMessage::Mode::Overlay);
//   busy_->opacitySet(0.7);
//   busy_->show(translated(u"Downloading..."), 200, 0);
//   ...
//   busy_->hide();

#include "framework/core/OvString.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

namespace ui {
class Button;
class Rectangle;
class Spinner;
} // namespace ui

class OvBusyMessage : public QObject {
    Q_OBJECT

public:
    enum class Mode { Window = 0, Overlay = 1 };

    // Built hidden; the owner deletes the busy message with it.
    OvBusyMessage(QObject* owner, Mode mode);
    ~OvBusyMessage() override;

    // Shows the text, already translated, on a panel of at least 200 by 100 (by 132 when
    // cancellable) logical pixels. Shown already, it is hidden first.
    void show(const OvString& text, bool cancellable, float width, float height);
    void show(const OvString& text, float width, float height) { show(text, false, width, height); }
    // Hides it and stops the spinner; the overlay leaves its parent form.
    void hide();
    bool isVisible() const;

    // The form that shows it; while shown it moves there at once.
    void parentSet(QWidget* form);
    // How much the overlay's dimming hides the form below, 0 to 1; the window ignores it.
    void opacitySet(float opacity);

    // Translates the shown text and the Cancel button's text again, from the texts they show
    // now; the busy message's translation client calls it when the language changes.
    void retranslate();

    // Told after the Cancel button has hidden the message; the work it stands for is the
    // handler's to stop.
    std::function<void(OvBusyMessage& sender)> onCancel;

private:
    void build();
    void overlayContainerBuild();
    void windowContainerBuild();
    void panelBuild();
    // Sets the container's parent, keeping it shown when it was; an overlay fills the form.
    void containerAttach(QWidget* form);
    void cancelClick();

    // Its handler re-translates; the busy message never attaches it to a manager itself.
    OvI18nManagerClient i18nClient_;
    const Mode mode_;
    QPointer<QWidget> parentForm_;
    // Deleted with the busy message, or first with the form it lies in; every control below
    // is the container's.
    QPointer<QWidget> container_;
    ui::Rectangle* dimming_ = nullptr;
    QWidget* panel_ = nullptr;
    ui::Spinner* spinner_ = nullptr;
    QLabel* label_ = nullptr;
    QLabel* glyph_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QWidget* cancelRow_ = nullptr;
    ui::Button* btnCancel_ = nullptr;
};
