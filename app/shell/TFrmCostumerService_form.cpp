// The designed state of the customer-service dialog. Its texts are placeholders: the
// constructor sets every one of them.

#include "app/shell/TFrmCostumerService.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/SvgIconEngine.h"
#include "platform/ui/Text.h"

#include <QLabel>

#include <initializer_list>

using ui::Align;

namespace {

constexpr qreal rowFontSize = 14;

// A row's caption: its text ends at the column where the row's value starts.
QLabel* rowCaption(QWidget* row, const char* name) {
    QLabel* caption = ui::text(row, name, {.align = Align::Left, .margins = {0, 0, 10, 0}});
    ui::fontSizeSet(caption, rowFontSize);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return caption;
}

// A blue, underlined link on one line that fills the rest of its row.
QLabel* rowLink(QWidget* row, const char* name) {
    QLabel* link = ui::text(row, name, {.align = Align::Client});
    ui::fontSizeSet(link, rowFontSize);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0x25, 0x63, 0xeb));
    link->setPalette(palette);
    link->setWordWrap(false);
    link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

ui::MenuItem* copyItem(ui::PopupMenu* menu, const char* name, const char* text) {
    auto* item = new ui::MenuItem(QString::fromLatin1(text), menu);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

} // namespace

void TFrmCostumerService::formBuild() {
    setObjectName(QStringLiteral("FrmCostumerService"));
    // A fixed frame whose close box is the only way out: the dialog has no buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    windowPositionSet(ui::WindowPosition::MainFormCenter);
    ui::sizeSet(this, 380, 260);
    captionSet(QStringLiteral("Customer service"));

    rect_ = ui::make<ui::Rectangle>(this, "rect_", {.align = Align::Client});
    rect_->fillSet(Qt::white);
    rect_->strokeSet(Qt::black, 0);

    layTitle_ = ui::make<ui::Layout>(rect_, "layTitle_", {.align = Align::Top, .height = 73, .margins = {0, 10, 0, 0}});
    bm_ = ui::make<ui::Bitmap>(layTitle_, "bm_", {.align = Align::Right, .width = 100, .height = 73});
    bm_->pictureSet(ui::svgIcon(QStringLiteral(":/pictures/FrmCostumerService/bm_.svg")));
    txtTitle_ = ui::text(layTitle_, "txtTitle_", {.align = Align::Client});
    ui::fontSizeSet(txtTitle_, 22);
    QFont titleFont = txtTitle_->font();
    titleFont.setItalic(true);
    txtTitle_->setFont(titleFont);
    txtTitle_->setAlignment(Qt::AlignCenter);

    rInfo_ = ui::make<ui::Rectangle>(rect_, "rInfo_", {.align = Align::Right, .width = 330, .margins = {25, 25, 10, 10}});
    rInfo_->fillSet(Qt::white);
    rInfo_->strokeSet(QColor(0x33, 0x41, 0x55), 2);
    rInfo_->radiiSet(10, 10);
    ui::paddingSet(rInfo_, {12, 8, 12, 8});

    txtWeb_ = ui::make<ui::Layout>(rInfo_, "txtWeb_", {.align = Align::Top, .height = 25});
    txtVisitWeb_ = rowCaption(txtWeb_, "txtVisitWeb_");
    txtWebsite_ = rowLink(txtWeb_, "txtWebsite_");

    layEmail_ = ui::make<ui::Layout>(rInfo_, "layEmail_", {.align = Align::Top, .height = 25, .margins = {0, 10, 0, 0}});
    txtEmailUs_ = rowCaption(layEmail_, "txtEmailUs_");
    txtEmail_ = rowLink(layEmail_, "txtEmail_");

    layCallUs_ = ui::make<ui::Layout>(rInfo_, "layCallUs_", {.align = Align::Client, .margins = {0, 10, 0, 0}});
    txtCallUs_ = rowCaption(layCallUs_, "txtCallUs_");
    // Level with the first number, however many lines follow it.
    txtCallUs_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    txtPhonesInfo_ = ui::text(layCallUs_, "txtPhonesInfo_", {.align = Align::Bottom, .margins = {0, 2, 0, 0}});
    txtPhonesInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtPhones_ = ui::text(layCallUs_, "txtPhones_", {.align = Align::Client});
    ui::fontSizeSet(txtPhones_, rowFontSize);
    txtPhones_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    menu_ = new ui::PopupMenu(this);
    menu_->setObjectName(QStringLiteral("menu_"));
    mCopyUrl_ = copyItem(menu_, "mCopyUrl_", "Copy URL");
    mCopyEmail_ = copyItem(menu_, "mCopyEmail_", "Copy E-mail");
    mCopyPhones_ = copyItem(menu_, "mCopyPhones_", "Copy phone number");
    for (ui::MenuItem* item : {mCopyUrl_, mCopyEmail_, mCopyPhones_}) {
        item->onClick = [this, item] { menuOnClick(item); };
    }

    for (QWidget* control : std::initializer_list<QWidget*>{rect_, layTitle_, bm_, txtTitle_, rInfo_, txtVisitWeb_,
                                                           txtEmailUs_, txtCallUs_, txtPhonesInfo_, txtPhones_}) {
        mouseDownBind(control, &TFrmCostumerService::showMenu);
    }
    mouseDownBind(txtWebsite_, &TFrmCostumerService::onWebOrEmailCliked);
    mouseDownBind(txtEmail_, &TFrmCostumerService::onWebOrEmailCliked);
}

void TFrmCostumerService::mouseDownBind(QWidget* control, mouseDownHandler handler) {
    control->setAttribute(Qt::WA_NoMousePropagation);
    ui::mouseEvents(control)->onMouseDown = [this, control, handler](Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                                                     double x, double y) {
        (this->*handler)(control, button, shift, x, y);
    };
}
