#pragma once
// The modal dialog in which the user picks a new colour for a chart series: a colour panel, the
// Old swatch with the colour it opened on and the New swatch with the current one, and in full
// mode (More) the red, green, blue, hue, saturation and value fields and a six-digit
// hexadecimal field. A change in any of them goes into one colour record, from which every
// view is then refreshed; a click on the Old swatch brings the old colour back.
//
//   TFrmChartColorEditor editor;
//   editor.titleSet(seriesName);
//   editor.colorSet(seriesColor);
//   editor.fullSet(colorEditorFull_);
//   if (editor.showModal() == 1) { seriesColor = editor.colorGet(); }
//   colorEditorFull_ = editor.fullGet();

#include "app/shell/colorModel.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"
#include "platform/ui/Form.h"

class QLabel;

namespace ui {
class Button;
class ColorPanel;
class Edit;
class Layout;
class Rectangle;
class SpinBox;
} // namespace ui

class TFrmChartColorEditor : public ui::Form {
    Q_OBJECT

public:
    // Compact mode. Without an owner the caller frees it.
    explicit TFrmChartColorEditor(QObject* owner = nullptr);

    // Shown above the colour as given, untranslated.
    void titleSet(const OvString& title);
    // The old colour, and the current one until the user picks another; alpha-RGB.
    void colorSet(ovU32 argb);
    // The current colour, opaque.
    ovU32 colorGet() const;
    // Full mode shows the numeric fields (345 wide); compact mode hides them (225 wide).
    void fullSet(bool full);
    bool fullGet() const { return full_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void formBuild();
    // The one handler of every control that edits the colour.
    void onColorChanged(QObject* sender);
    // Takes the sender's value into the record; false when it changed nothing.
    bool recordTake(QObject* sender);
    // Every view from the record; the colour panel only when the change came from elsewhere.
    void viewsRefresh(QObject* sender);
    // The panel takes the colour and every view follows it, also when the panel showed it already.
    void panelColorShow(ovU32 argb);
    void rPrev_Click();
    void btnMore_Click();

    QLabel* lblTitle_ = nullptr;
    ui::Layout* layMore_ = nullptr;
    ui::Layout* layRgb_ = nullptr;
    ui::Layout* layHsv_ = nullptr;
    ui::SpinBox* valRed_ = nullptr;
    ui::SpinBox* valGreen_ = nullptr;
    ui::SpinBox* valBlue_ = nullptr;
    ui::Edit* txtRgbHex_ = nullptr;
    ui::SpinBox* valH_ = nullptr;
    ui::SpinBox* valS_ = nullptr;
    ui::SpinBox* valV_ = nullptr;
    ui::Layout* layMain_ = nullptr;
    ui::Layout* layBtns_ = nullptr;
    ui::Button* btnApply_ = nullptr;
    ui::Button* btnMore_ = nullptr;
    ui::Rectangle* rPanelFrame_ = nullptr;
    ui::ColorPanel* colorPanel_ = nullptr;
    ui::Layout* laySwatches_ = nullptr;
    QLabel* lblColorOld_ = nullptr;
    ui::Rectangle* rPrev_ = nullptr;
    QLabel* lblColorNew_ = nullptr;
    ui::Rectangle* rNew_ = nullptr;

    colorModel color_;
    bool full_ = false;
    // Set while one change is handled: the notifications of the dialog's own writes stop here.
    bool changing_ = false;
};
