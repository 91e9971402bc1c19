#include "app/shell/TFrmChartColorEditor.h"

#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPanel.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/SpinBox.h"
#include "platform/ui/UiString.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <QShowEvent>

namespace {

constexpr int fullWidth = 345;
constexpr int compactWidth = 225;

ovU8 channelRead(const ui::SpinBox* spin) {
    return static_cast<ovU8>(spin->value());
}

} // namespace

TFrmChartColorEditor::TFrmChartColorEditor(QObject* owner) {
    if (owner != nullptr) {
        ui::own(owner, this);
    }
    formBuild();
    captionSet(ovUiTranslated(u"Color editor"));
    lblColorNew_->setText(ovUiTranslated(u"New"));
    lblColorOld_->setText(ovUiTranslated(u"Old"));
    btnApply_->setText(ovUiTranslated(u"Apply"));
    fullSet(false);
    escapeClosesSet(true);
}

void TFrmChartColorEditor::titleSet(const OvString& title) {
    lblTitle_->setText(ui::qt(title));
}

void TFrmChartColorEditor::colorSet(ovU32 argb) {
    rPrev_->fillSet(QColor::fromRgba(argb));
    panelColorShow(argb);
    color_.argbSet(argb);
}

ovU32 TFrmChartColorEditor::colorGet() const {
    return colorPanel_->colorGet();
}

void TFrmChartColorEditor::fullSet(bool full) {
    full_ = full;
    btnMore_->setText(ovUiTranslated(full ? ovText(u"<< Less") : ovText(u"More >>")));
    layMore_->setVisible(full);
    setFixedSize(full ? fullWidth : compactWidth, height());
}

void TFrmChartColorEditor::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    if (!event->spontaneous()) {
        OvCoreGuiUtilities::formCenter(*this);
    }
}

void TFrmChartColorEditor::onColorChanged(QObject* sender) {
    if (changing_) {
        return;
    }
    changing_ = true;
    const auto flagClear = qScopeGuard([this] { changing_ = false; });
    if (recordTake(sender)) {
        viewsRefresh(sender);
    }
}

bool TFrmChartColorEditor::recordTake(QObject* sender) {
    if (sender == colorPanel_) {
        color_.argbSet(colorPanel_->colorGet());
        return true;
    }
    if (sender == valRed_ || sender == valGreen_ || sender == valBlue_) {
        color_.rgbSet(channelRead(valRed_), channelRead(valGreen_), channelRead(valBlue_));
        return true;
    }
    if (sender == txtRgbHex_) {
        // A cleared field is no colour: the colour stays until a number is committed.
        return color_.hexSet(ui::ov(txtRgbHex_->textGet()));
    }
    if (sender == valH_ || sender == valS_ || sender == valV_) {
        color_.hsvSet(static_cast<ovU16>(valH_->value()), channelRead(valS_), channelRead(valV_));
        return true;
    }
    return false;
}

void TFrmChartColorEditor::viewsRefresh(QObject* sender) {
    if (sender != colorPanel_) {
        colorPanel_->colorSet(color_.argb);
    }
    const QColor color = QColor::fromRgba(color_.argb);
    rNew_->fillSet(color);
    valRed_->setValue(color_.r);
    valGreen_->setValue(color_.g);
    valBlue_->setValue(color_.b);
    // A typed number comes back as typed (12 stays 12); every other change writes six digits.
    txtRgbHex_->textSet(ui::qt(color_.hex));
    QPalette titlePalette = lblTitle_->palette();
    titlePalette.setColor(QPalette::WindowText, color);
    lblTitle_->setPalette(titlePalette);
    valH_->setValue(color_.h);
    valS_->setValue(color_.s);
    valV_->setValue(color_.v);
}

void TFrmChartColorEditor::panelColorShow(ovU32 argb) {
    const ovU32 shown = colorPanel_->colorGet();
    colorPanel_->colorSet(argb);
    if (colorPanel_->colorGet() == shown) {
        // The panel raises no change for the colour it shows already (its first white).
        onColorChanged(colorPanel_);
    }
}

void TFrmChartColorEditor::rPrev_Click() {
    panelColorShow(rPrev_->fillGet().colorGet().rgba());
}

void TFrmChartColorEditor::btnMore_Click() {
    fullSet(!full_);
}
