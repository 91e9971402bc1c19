#pragma once
// A label of rich text in the small HTML of HtmlSubset.h. A click on a link reports its href
// to onAnchorClick; Qt itself never opens it. textGet gives the text as it was set.
//
//   lblUnit_->textSet(u"Bq/m<sup>3</sup>"_qs);
//   lblLink_->onAnchorClick = [](const QString& href) { ui::Shell::open(href); };

#include <QLabel>
#include <QString>

#include <functional>

namespace ui {

class HtmlText : public QLabel {
    Q_OBJECT

public:
    explicit HtmlText(QWidget* parent = nullptr);

    QString textGet() const { return source_; }
    void textSet(const QString& html);

    std::function<void(const QString& href)> onAnchorClick;

private:
    QString source_;
};

} // namespace ui
