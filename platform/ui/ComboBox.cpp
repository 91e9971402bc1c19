#include "platform/ui/ComboBox.h"

#include "platform/ui/ItemLook.h"

#include <QAbstractItemView>

namespace ui {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent), look_(new ItemLook(this)), index_([this](int index) { indexShow(index); }, onChange) {
    setItemDelegate(look_);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) { index_.widgetPicked(row); });
}

void ComboBox::itemAdd(const QString& text) {
    index_.widgetChange([&] { addItem(text); });
}

void ComboBox::itemsClear() {
    index_.widgetChange([this] { clear(); });
    index_.cleared();
}

QStringList ComboBox::itemsGet() const {
    QStringList texts;
    for (int row = 0; row < count(); ++row) {
        texts.append(itemText(row));
    }
    return texts;
}

QFont ComboBox::itemFontGet() const {
    return look_->fontGet(view()->font());
}

void ComboBox::itemFontSet(const QFont& font) {
    look_->fontSet(font);
    view()->doItemsLayout();
}

int ComboBox::itemHeightGet() const {
    return look_->heightGet();
}

void ComboBox::itemHeightSet(int pixels) {
    look_->heightSet(pixels);
    view()->doItemsLayout();
}

void ComboBox::indexShow(int index) {
    setCurrentIndex(index < count() ? index : -1);
}

} // namespace ui
