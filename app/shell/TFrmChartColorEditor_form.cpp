// The designed state of the chart colour editor: designed client area 340 x 210, its width
// then set by the mode; the right-hand column layMore_ (120 wide) is the difference between
// the modes.

#include "app/shell/TFrmChartColorEditor.h"

#include "platform/ui/Button.h"
#include "platform/ui/ColorPanel.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/SpinBox.h"
#include "platform/ui/Text.h"

#include <QLabel>

using ui::Align;

namespace {

constexpr float rowHeight = 19;
constexpr float rowGap = 1;
constexpr float headingHeight = 16;
constexpr float captionWidth = 34;

// A heading above its rows.
void headingAdd(QWidget* group, const char* name, const char* caption) {
    QLabel* heading = ui::text(group, name, {.align = Align::Top, .height = headingHeight});
    heading->setText(QString::fromLatin1(caption));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
}

// A row of a group: its fixed caption at the left, the control filling the rest.
template <class Control> Control* rowAdd(QWidget* group, const char* rowName, const char* captionName, const char* caption,
                                         const char* name) {
    auto* row = ui::make<ui::Layout>(group, rowName, {.align = Align::Top, .height = rowHeight, .margins = {0, 0, 0, rowGap}});
    QLabel* label = ui::text(row, captionName, {.align = Align::Left, .width = captionWidth});
    label->setText(QString::fromLatin1(caption));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return ui::make<Control>(row, name, {.align = Align::Client, .margins = {4, 0, 0, 0}});
}

ui::SpinBox* spinRowAdd(QWidget* group, const char* rowName, const char* captionName, const char* caption, const char* name,
                        int top) {
    auto* spin = rowAdd<ui::SpinBox>(group, rowName, captionName, caption, name);
    spin->setRange(0, top);
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

// A swatch under its label: a 35 x 35 rounded rectangle in a white 39 x 39 frame.
ui::Rectangle* swatchAdd(QWidget* column, const char* labelName, QLabel*& label, const char* rowName,
                         const char* frameName, const char* name) {
    label = ui::text(column, labelName, {.align = Align::Top, .height = 17, .margins = {0, 4, 0, 0}});
    label->setAlignment(Qt::AlignCenter);
    auto* row = ui::make<ui::Layout>(column, rowName, {.align = Align::Top, .height = 39});
    auto* frame = ui::make<ui::Rectangle>(row, frameName, {.align = Align::Center, .width = 39, .height = 39});
    frame->strokeSet(Qt::lightGray, 1);
    auto* swatch = ui::make<ui::Rectangle>(frame, name, {.align = Align::Center, .width = 35, .height = 35});
    swatch->strokeSet(Qt::transparent, 0);
    swatch->radiiSet(5, 5);
    return swatch;
}

} // namespace

void TFrmChartColorEditor::formBuild() {
    setObjectName(QStringLiteral("FrmChartColorEditor"));
    // A single border with the close box alone.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    windowPositionSet(ui::WindowPosition::MainFormCenter);
    ui::sizeSet(this, 340, 210);

    lblTitle_ = ui::text(this, "lblTitle_", {.align = Align::Top, .height = 30});
    ui::fontSizeSet(lblTitle_, 16);
    lblTitle_->setAlignment(Qt::AlignCenter);

    layMore_ = ui::make<ui::Layout>(this, "layMore_", {.align = Align::Right, .width = 120});
    ui::paddingSet(layMore_, {0, 0, 8, 4});
    layRgb_ = ui::make<ui::Layout>(layMore_, "layRgb_", {.align = Align::Top, .height = headingHeight + 4 * (rowHeight + rowGap)});
    headingAdd(layRgb_, "lblRgb_", "RGB");
    valRed_ = spinRowAdd(layRgb_, "layRed_", "lblRed_", "R:", "valRed_", 255);
    valGreen_ = spinRowAdd(layRgb_, "layGreen_", "lblGreen_", "G:", "valGreen_", 255);
    valBlue_ = spinRowAdd(layRgb_, "layBlue_", "lblBlue_", "B:", "valBlue_", 255);
    txtRgbHex_ = rowAdd<ui::Edit>(layRgb_, "layHex_", "lblHex_", "HEX:", "txtRgbHex_");
    txtRgbHex_->filterCharSet(QStringLiteral("0123456789ABCDEF"));
    txtRgbHex_->maxLengthSet(6);
    txtRgbHex_->setAlignment(Qt::AlignCenter);
    layHsv_ = ui::make<ui::Layout>(layMore_, "layHsv_", {.align = Align::Top, .height = headingHeight + 3 * (rowHeight + rowGap), .margins = {0, 4, 0, 0}});
    headingAdd(layHsv_, "lblHsv_", "HSV");
    valH_ = spinRowAdd(layHsv_, "layH_", "lblH_", "H:", "valH_", 360);
    valS_ = spinRowAdd(layHsv_, "layS_", "lblS_", "S:", "valS_", 100);
    valV_ = spinRowAdd(layHsv_, "layV_", "lblV_", "V:", "valV_", 100);

    layMain_ = ui::make<ui::Layout>(this, "layMain_", {.align = Align::Client});
    layBtns_ = ui::make<ui::Layout>(layMain_, "layBtns_", {.align = Align::Bottom, .height = 30});
    btnApply_ = ui::make<ui::Button>(layBtns_, "btnApply_", {.align = Align::Left, .width = 85, .height = 22, .margins = {8, 4, 0, 4}});
    btnApply_->modalResultSet(ui::mrOk);
    btnMore_ = ui::make<ui::Button>(layBtns_, "btnMore_", {.align = Align::Right, .width = 85, .height = 22, .margins = {0, 4, 8, 4}});

    rPanelFrame_ = ui::make<ui::Rectangle>(layMain_, "rPanelFrame_", {.align = Align::Left, .width = 144, .height = 128, .margins = {8, 4, 0, 0}});
    rPanelFrame_->strokeSet(Qt::gray, 1);
    ui::paddingSet(rPanelFrame_, {1, 1, 1, 1});
    colorPanel_ = ui::make<ui::ColorPanel>(rPanelFrame_, "colorPanel_", {.align = Align::Client});

    laySwatches_ = ui::make<ui::Layout>(layMain_, "laySwatches_", {.align = Align::Client});
    rPrev_ = swatchAdd(laySwatches_, "lblColorOld_", lblColorOld_, "layPrev_", "rPrevFrame_", "rPrev_");
    rNew_ = swatchAdd(laySwatches_, "lblColorNew_", lblColorNew_, "layNew_", "rNewFrame_", "rNew_");

    colorPanel_->onChange = [this] { onColorChanged(colorPanel_); };
    for (ui::SpinBox* spin : {valRed_, valGreen_, valBlue_, valH_, valS_, valV_}) {
        spin->onChange = [this, spin] { onColorChanged(spin); };
    }
    txtRgbHex_->onChange = [this] { onColorChanged(txtRgbHex_); };
    ui::mouseEvents(rPrev_)->onMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
        if (button == Qt::LeftButton) {
            rPrev_Click();
        }
    };
    btnMore_->onClick = [this] { btnMore_Click(); };
}
