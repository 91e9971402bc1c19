#pragma once
// How a list control draws its items: an item font apart from the control's own, and a fixed
// item height (0: the style's natural height).
//
//   auto* look = new ItemLook(view);
//   view->setItemDelegate(look);
//   look->heightSet(22);

#include <QFont>
#include <QStyledItemDelegate>

#include <optional>

namespace ui {

class ItemLook : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ItemLook(QObject* parent = nullptr);

    // The control's font until one is set.
    QFont fontGet(const QFont& controlFont) const { return font_.value_or(controlFont); }
    void fontSet(const QFont& font) { font_ = font; }

    int heightGet() const { return height_; }
    void heightSet(int pixels) { height_ = pixels; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::optional<QFont> font_;
    int height_ = 0;
};

} // namespace ui
