#pragma once
// The danger-level panel of the TelmoOne screen: a picture that answers "How much radiation is
// dangerous?" with a band chart of dose-rate values, in the interface language. Pictures exist
// for Russian and English; any other language shows the English one.
//
//   dangerPanel_ = new TFrameDangerousLvl(pnlDangerousInfo_);

#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "platform/ui/Frame.h"

namespace ui {
class Bitmap;
class BitmapContainer;
class Rectangle;
} // namespace ui

class TFrameDangerousLvl : public ui::Frame {
    Q_OBJECT

public:
    // The picture follows every change of the interface language.
    explicit TFrameDangerousLvl(QWidget* parent);
    ~TFrameDangerousLvl() override;

    // The picture of the interface language's two-letter code, or the English one.
    void pictureUpdate();
    QString bitmapNameGet() const { return bitmapName_; }

    ui::Rectangle* rDangerousInfo_ = nullptr;
    ui::Bitmap* bmInfo_ = nullptr;
    ui::BitmapContainer* infoImgs_ = nullptr;

private:
    QString bitmapName_;
    OvI18nManagerClient translationClient_;
};
