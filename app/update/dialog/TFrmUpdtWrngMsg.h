#pragma once
// The warning shown once before an instrument's firmware is written: a warning sign, a text
// and one button, no way to cancel. It informs, it does not ask: however it is closed, the
// caller carries on the same way. It translates nothing; every text is handed to it.
//
//   TFrmUpdtWrngMsg box(nullptr);
//   box.modalShow(caption, text, continueText);

#include "framework/core/OvString.h"
#include "platform/ui/Form.h"

class QLabel;

namespace ui {
class Bitmap;
class Button;
class Layout;
class Rectangle;
} // namespace ui

class TFrmUpdtWrngMsg : public ui::Form {
    Q_OBJECT

public:
    // The button closes it with the OK result and has the focus. Without an owner the caller
    // frees it.
    explicit TFrmUpdtWrngMsg(QObject* owner);
    ~TFrmUpdtWrngMsg() override;

    // Puts the caption, the button's text and the text in place, in this order, then shows
    // the box modally until it is closed; how it was closed is not told.
    void modalShow(const OvString& caption, const OvString& text, const OvString& buttonText);

private:
    void formBuild();

    ui::Bitmap* img = nullptr;
    ui::Button* btn_ = nullptr;
    ui::Layout* Layout1 = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    QLabel* txt_ = nullptr;
};
