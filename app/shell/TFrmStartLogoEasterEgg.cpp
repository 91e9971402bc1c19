// The about box's hidden credit: about text, name, logo, about text, name, logo, name shows it;
// any other click starts over; a click on the shown credit opens its page.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmStartLogo.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QEvent>
#include <QLabel>

#include <array>
#include <utility>

void TFrmStartLogo::easterEgg::attach(TFrmStartLogo& owner) {
    step = 0;
    if (text != nullptr) {
        return;
    }
    form = &owner;
    text = ui::text(owner.layAbout_, "txtEasterEgg_", {.align = ui::Align::Bottom, .height = 60});
    text->setText(QStringLiteral("Just an Easter Egg\nBuilt by the Telmovia developers (2016)\nClick Me"));
    text->setAlignment(Qt::AlignCenter);
    ui::fontSizeSet(text, 12.5);
    QFont font = text->font();
    font.setBold(true);
    font.setUnderline(true);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("color: #ff0000"));
    text->setCursor(Qt::PointingHandCursor);
    text->hide();
    for (QWidget* clickable : std::array<QWidget*, 4>{owner.txtAppNameVer_, owner.bmVelnikLogo_, owner.txtAbout_, text}) {
        clickable->installEventFilter(this);
    }
}

bool TFrmStartLogo::easterEgg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        clickHandle(watched);
    }
    return false;
}

void TFrmStartLogo::easterEgg::clickHandle(QObject* sender) {
    const bool shown = text->isVisible();
    if (shown && sender == text) {
        // An address, never a bare host: the desktop would open a same-named file first.
        ui::Shell::open(QStringLiteral("https://") + ui::qt(DmMain->webSiteUrlGet()));
        return;
    }
    // The next step of the sequence for each step: the part whose click advances it.
    const std::array<const QObject*, 7> sequence = {form->txtAbout_,      form->txtAppNameVer_, form->bmVelnikLogo_,
                                                   form->txtAbout_,      form->txtAppNameVer_, form->bmVelnikLogo_,
                                                   form->txtAppNameVer_};
    step = step < 7 && sender == sequence[static_cast<std::size_t>(step)] ? step + 1 : 0;
    if (shown && step != 7) {
        textShow(false);
    } else if (!shown && step == 7) {
        textShow(true);
    }
}

void TFrmStartLogo::easterEgg::textShow(bool shown) {
    const float change = static_cast<float>(static_cast<int>(ui::boundsGet(text).height())) * (shown ? 1.0f : -1.0f);
    text->setVisible(shown);
    ui::heightSet(form, static_cast<float>(static_cast<int>(form->height() + change)));
    ui::heightSet(form->layAbout_, static_cast<float>(ui::boundsGet(form->layAbout_).height() + change));
}
