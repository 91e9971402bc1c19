#include "framework/gui/widgets/OvBusyMessage.h"

#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvMainForm.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Spinner.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

constexpr float minimumWidth = 200;
constexpr float minimumHeight = 100;
constexpr float cancelRowHeight = 32;
constexpr qreal windowPadding = 8;


QString cancelCaption() {
    return ovUiTranslated(u"Cancel");
}

} // namespace

OvBusyMessage::OvBusyMessage(QObject* owner, Mode mode) : QObject(owner), i18nClient_(this, nullptr), mode_(mode) {
    build();
    i18nClient_.onLocaleChanged = [this](QObject*) { retranslate(); };
}

OvBusyMessage::~OvBusyMessage() {
    i18nClient_.managerSet(nullptr, true);
    // Out of the form it lies in, before the owned set deletes it.
    delete container_.data();
}

void OvBusyMessage::build() {
    if (mode_ == Mode::Overlay) {
        overlayContainerBuild();
    } else {
        windowContainerBuild();
    }
    ui::own(this, container_);
    panelBuild();
}

void OvBusyMessage::overlayContainerBuild() {
    container_ = new ui::Layout;
    container_->setObjectName(QStringLiteral("layBusy_"));
    dimming_ = ui::make<ui::Rectangle>(container_, "rectDimming_", {.align = ui::Align::Contents});
    dimming_->strokeSet(Qt::black, 0);
    dimming_->fillSet(Qt::black);
    container_->setAttribute(Qt::WA_DontShowOnScreen);
    container_->hide();
}

void OvBusyMessage::windowContainerBuild() {
    auto* form = new ui::Form;
    form->setObjectName(QStringLiteral("frmBusy_"));
    form->borderlessSet(true);
    form->stayOnTopSet(true);
    form->windowPositionSet(ui::WindowPosition::MainFormCenter);
    form->transparencySet(true);
    ui::paddingSet(form, QMarginsF(windowPadding, windowPadding, windowPadding, windowPadding));
    form->hide();
    container_ = form;
}

void OvBusyMessage::panelBuild() {
    auto* panel = ui::make<ui::Rectangle>(
        container_, "pnlMessage_",
        {.align = mode_ == Mode::Overlay ? ui::Align::Center : ui::Align::Client});
    panel->fillSet(panel->palette().color(QPalette::Window));
    panel->strokeSet(panel->palette().color(QPalette::Mid), 1);
    panel->radiiSet(4, 4);
    panel->setGraphicsEffect(new QGraphicsDropShadowEffect(panel));
    panel_ = panel;

    spinner_ = ui::make<ui::Spinner>(panel_, "aniSpinner_", {.align = ui::Align::Bottom});
    spinner_->setEnabled(false);

    label_ = ui::text(panel_, "lblMessage_", {.align = ui::Align::Client});
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);

    // Given no picture and never shown, as the progress bar: both wait for a use.
    glyph_ = ui::make<QLabel>(panel_, "glyph_", {.align = ui::Align::Left, .width = 64});
    ui::hitTestSet(glyph_, false);
    glyph_->hide();

    progressBar_ = ui::make<QProgressBar>(
        panel_, "progressBar_", {.align = ui::Align::Bottom, .height = 8, .margins = {0, 0, 0, 4}});
    progressBar_->setMinimum(0);
    progressBar_->hide();

    cancelRow_ = ui::make<ui::Layout>(panel_, "layCancel_",
                                      {.align = ui::Align::Bottom, .height = cancelRowHeight});
    cancelRow_->hide();

    btnCancel_ = ui::make<ui::Button>(cancelRow_, "btnCancel_",
                                      {.align = ui::Align::Center, .width = 140, .height = 24});
    btnCancel_->setText(cancelCaption());
    btnCancel_->modalResultSet(ui::mrCancel);
    btnCancel_->setFocusPolicy(Qt::NoFocus);
    btnCancel_->cancelSet(true);
    btnCancel_->onClick = [this] { cancelClick(); };
}

void OvBusyMessage::show(const OvString& text, bool cancellable, float width, float height) {
    if (!container_) {
        return;
    }
    height = std::max(height, cancellable ? cancelRowHeight + minimumHeight : minimumHeight);
    width = std::max(width, minimumWidth);
    if (isVisible()) {
        hide();
    }
    if (mode_ == Mode::Overlay) {
        const QMarginsF padding = ui::paddingGet(panel_);
        ui::sizeSet(panel_, width + float(padding.left() + padding.right()),
                    height + float(padding.top() + padding.bottom()));
    } else {
        const QMarginsF padding = ui::paddingGet(container_);
        container_->resize(int(width + padding.left() + padding.right()),
                           int(height + padding.top() + padding.bottom()));
        OvCoreGuiUtilities::formCenter(*static_cast<ui::Form*>(container_.data()));
    }
    if (cancellable) {
        // Docked nearer the panel's bottom edge than the spinner: right under it.
        ui::AlignLayout::placing(cancelRow_)->dockBefore(cancelRow_, spinner_);
    }
    cancelRow_->setVisible(cancellable);
    label_->setText(ui::qt(text));
    if (!parentForm_) {
        if (ui::Form* mainForm = ovMainFormGet()) {
            parentSet(mainForm);
        }
    }
    containerAttach(parentForm_);
    if (mode_ == Mode::Overlay) {
        ui::bringToFront(container_);
    } else {
        static_cast<ui::Form*>(container_.data())->stayOnTopSet(true);
    }
    container_->show();
    spinner_->setEnabled(true);
}

void OvBusyMessage::hide() {
    if (!container_) {
        return;
    }
    spinner_->setEnabled(false);
    if (mode_ == Mode::Overlay) {
        container_->hide();
        containerAttach(nullptr);
    } else {
        container_->close();
    }
    cancelRow_->hide();
}

bool OvBusyMessage::isVisible() const {
    return container_ && !container_->isHidden();
}

void OvBusyMessage::parentSet(QWidget* form) {
    if (isVisible()) {
        containerAttach(form);
    }
    parentForm_ = form;
}

void OvBusyMessage::containerAttach(QWidget* form) {
    if (container_->parentWidget() == form) {
        return;
    }
    const bool shown = isVisible();
    if (mode_ == Mode::Overlay) {
        // Without a form to lie in the overlay shows nowhere, not as a window of its own.
        container_->setAttribute(Qt::WA_DontShowOnScreen, form == nullptr);
        container_->setParent(form);
        if (form != nullptr) {
            ui::AlignLayout::of(form)->add(container_, {.align = ui::Align::Client});
        }
    } else {
        container_->setParent(form, container_->windowFlags());
    }
    container_->setVisible(shown);
}

void OvBusyMessage::opacitySet(float opacity) {
    if (dimming_ != nullptr && container_) {
        ui::opacitySet(dimming_, opacity);
    }
}

void OvBusyMessage::retranslate() {
    if (!container_) {
        return;
    }
    label_->setText(ovUiTranslated(ui::ov(label_->text())));
    btnCancel_->setText(cancelCaption());
}

void OvBusyMessage::cancelClick() {
    hide();
    if (onCancel) {
        onCancel(*this);
    }
}
