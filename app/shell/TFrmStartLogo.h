#pragma once
// The maker's logo form: the start-up splash (the logo alone, borderless, in the middle of the
// screen) and the about box (logo, program name and version, the maker's web site, a Close
// button). The main data module holds one at a time and frees it only once it has been shown
// for its minimum time.

#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "platform/ui/Form.h"
#include "platform/uicore/OvUiTimer.h"

#include <cstdint>

class QLabel;

namespace ui {
class Button;
class Layout;
class Bitmap;
class Rectangle;
} // namespace ui

class TFrmStartLogo : public ui::Form {
    Q_OBJECT

public:
    explicit TFrmStartLogo(QObject* owner);
    ~TFrmStartLogo() override;

    void splashShow();
    void aboutBoxShow();

    // Milliseconds since the form was last shown; -1 while it has not been shown.
    std::int32_t shownMillisecondsGet() const;

private:
    // The hidden credit: a fixed sequence of clicks on the about box's parts shows it.
    class easterEgg : public QObject {
    public:
        void attach(TFrmStartLogo& form);
        void clickHandle(QObject* sender);

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        void textShow(bool shown);

        TFrmStartLogo* form = nullptr;
        QLabel* text = nullptr;
        std::int32_t step = 0;
    };

    void formBuild();
    void btnClose_Click();
    void FormClose();
    // Gives back the hint suppression of the about box, once.
    void hintsGiveBack();

    ui::Rectangle* rClaBgnd_ = nullptr;
    ui::Layout* layTxt_ = nullptr;
    ui::Layout* layAppInfo_ = nullptr;
    QLabel* txtAppNameVer_ = nullptr;
    ui::Layout* layUrl_ = nullptr;
    QLabel* txtVelnikTorLink_ = nullptr;
    ui::Layout* layBitmap_ = nullptr;
    ui::Bitmap* bmVelnikLogo_ = nullptr;
    ui::Layout* layAbout_ = nullptr;
    ui::Layout* layCloseBtn_ = nullptr;
    ui::Button* btnClose_ = nullptr;
    QLabel* txtAbout_ = nullptr;

    OvUiTimer logoTimer_;
    easterEgg easterEgg_;
    bool aboutMode_ = false;
    bool hintsHeld_ = false;
    OvI18nManagerClient i18nClient_;
    // On the monotonic clock; unset while the form has not been shown.
    std::int64_t shownAt_ = notShown;
    static constexpr std::int64_t notShown = -1;
};
