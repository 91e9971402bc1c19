#include "platform/ui/ItemLook.h"

namespace ui {

ItemLook::ItemLook(QObject* parent) : QStyledItemDelegate(parent) {}

QSize ItemLook::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (height_ > 0) {
        size.setHeight(height_);
    }
    return size;
}

void ItemLook::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (font_) {
        option->font = *font_;
        option->fontMetrics = QFontMetrics(*font_);
    }
}

} // namespace ui
