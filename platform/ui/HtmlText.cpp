#include "platform/ui/HtmlText.h"

#include "platform/ui/EventFire.h"
#include "platform/ui/HtmlSubset.h"

namespace ui {

HtmlText::HtmlText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(this, &QLabel::linkActivated, this, [this](const QString& href) {
        if (const auto handler = onAnchorClick) {
            eventFire([&] { handler(href); });
        }
    });
}

void HtmlText::textSet(const QString& html) {
    source_ = html;
    setText(htmlSubsetToRichText(html));
}

} // namespace ui
