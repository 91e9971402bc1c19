#include "app/shell/TFrmCostumerService.h"

#include "app/data/services/platformServices.h"
#include "app/data/valuetexts/textUtilities.h"
#include "app/shell/TDmMain.h"
#include "app/shell/shellAddresses.h"
#include "framework/core/OvText.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiString.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

constexpr const char16_t* lineBreak = u"\r\n";
// A catalogue entry's first units stand for its key's "phone N=" or "phone info N=": they
// are dropped unread.
constexpr std::uint32_t phonePrefixLength = std::char_traits<char16_t>::length(u"phone N=");
constexpr std::uint32_t phoneInfoPrefixLength = std::char_traits<char16_t>::length(u"phone info N=");

// The catalogue's texts of the keys, in order, each without its prefix and followed by a line
// break; a text no longer than the prefix adds nothing.
OvString entriesJoined(std::initializer_list<OvString> keys, std::uint32_t prefixLength) {
    OvString joined;
    for (const OvString& key : keys) {
        const OvString entry = OvStringI18n::instanceGet().translationGet(key, OvString::null());
        if (entry.length() > prefixLength) {
            joined += entry.substr(prefixLength);
            joined += lineBreak;
        }
    }
    return joined;
}

void finalBreakRemove(OvString& text) {
    if (!text.empty() && text[text.length() - 1] == u'\n') {
        text.resize(text.length() - std::min<std::uint32_t>(2, text.length()));
    }
}

float textHeightGet(const QLabel& control) {
    return static_cast<float>(
        OvCoreGuiUtilities::controlTextRectGet(control, ui::ov(control.text()), false, QRectF()).height());
}

// Docks every container's controls now, containers before what they hold (Qt lists children
// depth first): a form that has not been shown gets no resize events that would.
void layoutsApply(QWidget* form) {
    form->layout()->setGeometry(form->rect());
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (QLayout* layout = control->layout()) {
            layout->setGeometry(control->rect());
        }
    }
}

} // namespace

TFrmCostumerService::TFrmCostumerService(QObject* owner) {
    ui::own(owner, this);
    formBuild();
    captionSet(ovUiTranslated(u"Customer service"));
    titleTextSet();
    emailRowSet();
    webRowSet();
    callRowSet();
    copyMenuSet();
    layoutFit();
    // Its frame is fixed: the user does not resize it.
    setFixedSize(size());
    OvCoreGuiUtilities::formCenter(*this);
}

TFrmCostumerService::~TFrmCostumerService() = default;

void TFrmCostumerService::titleTextSet() {
    txtTitle_->setText(ovUiTranslated(u"Do you have questions?"));
}

void TFrmCostumerService::emailRowSet() {
    txtEmailUs_->setText(ovUiTranslated(u"Write to us:"));
    txtEmail_->setText(ovUiTranslated(shellAddresses::supportEmail));
}

void TFrmCostumerService::webRowSet() {
    txtVisitWeb_->setText(ovUiTranslated(u"Visit our website:"));
    txtWebsite_->setText(ui::qt(DmMain->webSiteUrlGet()));
}

void TFrmCostumerService::callRowSet() {
    txtCallUs_->setText(ovUiTranslated(u"Call us:"));
    txtPhones_->setText(ui::qt(phoneListGet()));
    txtPhonesInfo_->setText(ui::qt(phoneInfoListGet()));
}

OvString TFrmCostumerService::phoneListGet() {
    OvString phones =
        entriesJoined({OvString(u"phone 1=") + shellAddresses::supportPhone, ovText(u"phone 2="),
                       ovText(u"phone 3="), ovText(u"phone 4="), ovText(u"phone 5=")},
                      phonePrefixLength);
    phonesCount_ = occurrencesCount(phones, lineBreak);
    finalBreakRemove(phones);
    return phones;
}

OvString TFrmCostumerService::phoneInfoListGet() {
    OvString info = entriesJoined({ovText(u"phone info 1=  10 a.m. - 6 p.m."),
                                   OvString(u"phone info 2=  ") + shellAddresses::supportOffice,
                                   ovText(u"phone info 3=")},
                                  phoneInfoPrefixLength);
    finalBreakRemove(info);
    return info;
}

void TFrmCostumerService::copyMenuSet() {
    mCopyUrl_->setText(ovUiTranslated(u"Copy URL"));
    mCopyEmail_->setText(ovUiTranslated(u"Copy E-mail"));
    mCopyPhones_->setText(ovUiTranslated(phonesCount_ < 2 ? ovText(u"Copy phone number")
                                                          : ovText(u"Copy phone numbers")));
}

void TFrmCostumerService::layoutFit() {
    // The three captions share one width, so that the site, the address and the numbers start
    // at one edge.
    const float captionWidth =
        max3(textControlWidthGet(*txtVisitWeb_), textControlWidthGet(*txtEmailUs_), textControlWidthGet(*txtCallUs_));
    for (QLabel* caption : {txtVisitWeb_, txtEmailUs_, txtCallUs_}) {
        ui::widthSet(caption, captionWidth);
    }
    const QMarginsF padding = ui::paddingGet(rInfo_);
    ui::widthSet(rInfo_, captionWidth + max2(textControlWidthGet(*txtWebsite_), textControlWidthGet(*txtEmail_)) +
                             static_cast<float>(ui::placementGet(txtVisitWeb_).margins.right() + padding.left() +
                                                padding.right()));

    // The window widens for a wide box, and never narrows.
    const QMarginsF boxMargins = ui::placementGet(rInfo_).margins;
    const float boxRoom = static_cast<float>(ui::boundsGet(rInfo_).width() + boxMargins.left() + boxMargins.right());
    if (boxRoom > static_cast<float>(width())) {
        ui::widthSet(this, static_cast<float>(static_cast<int>(boxRoom)));
    }

    ui::heightSet(txtPhonesInfo_, textHeightGet(*txtPhonesInfo_));
    // The window grows or shrinks by what the numbers need beyond or below their room.
    layoutsApply(this);
    const float phonesRoom = static_cast<float>(ui::boundsGet(txtPhones_).height());
    ui::heightSet(this, static_cast<float>(static_cast<int>(textHeightGet(*txtPhones_) - phonesRoom +
                                                            static_cast<float>(height()))));
}

void TFrmCostumerService::onWebOrEmailCliked(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, double,
                                             double) {
    if (button == Qt::RightButton) {
        menuPopup();
        return;
    }
    if (button != Qt::LeftButton) {
        return;
    }
    // Handed over as a web or mail address, never as a name the desktop might take for a file.
    const OvString text = ui::ov(static_cast<QLabel*>(sender)->text());
    shellOpen((sender == txtEmail_ ? OvString(u"mailto:") : OvString(u"https://")) + text);
}

void TFrmCostumerService::showMenu(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
    if (button == Qt::RightButton) {
        menuPopup();
    }
}

void TFrmCostumerService::menuPopup() {
    const QPoint at = ui::Screen::mousePos();
    menu_->popup(at.x(), at.y());
}

void TFrmCostumerService::menuOnClick(QObject* sender) {
    const QLabel* source = sender == mCopyUrl_     ? txtWebsite_
                           : sender == mCopyEmail_ ? txtEmail_
                           : sender == mCopyPhones_ ? txtPhones_
                                                    : nullptr;
    if (source != nullptr && !source->text().isEmpty()) {
        clipboardCopy(ui::ov(source->text()));
    }
}

void TFrmCostumerService::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    ui::Form::keyPressEvent(event);
}
