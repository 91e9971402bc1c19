#pragma once
// The maker's logo form: the start-up splash (the logo alone, borderless, in the middle of the
// screen) and the about box (logo, program name and version, the maker's web site, a Close
// button). The main data module holds one at a time and frees it only once it has been shown
// for its minimum time.

#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "platform/ui/Form.h"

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
    void formBuild();
    void btnClose_Click();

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

    bool aboutMode_ = false;
    OvI18nManagerClient i18nClient_;
    // On the monotonic clock; unset while the form has not been shown.
    std::int64_t shownAt_ = notShown;
    static constexpr std::int64_t notShown = -1;
};
