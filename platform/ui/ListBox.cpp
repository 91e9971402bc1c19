#include "platform/ui/ListBox.h"

#include "platform/ui/EventFire.h"
#include "platform/ui/ItemLook.h"

#include <QListWidgetItem>

namespace ui {

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent), look_(new ItemLook(this)), index_([this](int index) { indexShow(index); }, onChange) {
    setItemDelegate(look_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) { index_.widgetPicked(row); });
    connect(this, &QListWidget::itemClicked, this, [this] { eventFire(onClick); });
}

void ListBox::itemAdd(const QString& text) {
    index_.widgetChange([&] { addItem(text); });
}

void ListBox::itemDelete(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    index_.widgetChange([&] { delete takeItem(index); });
}

void ListBox::itemsClear() {
    index_.widgetChange([this] { clear(); });
    index_.cleared();
}

QString ListBox::itemGet(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry != nullptr ? entry->text() : QString();
}

QStringList ListBox::itemsGet() const {
    QStringList texts;
    for (int row = 0; row < count(); ++row) {
        texts.append(item(row)->text());
    }
    return texts;
}

QFont ListBox::itemFontGet() const {
    return look_->fontGet(font());
}

void ListBox::itemFontSet(const QFont& font) {
    look_->fontSet(font);
    doItemsLayout();
}

int ListBox::itemHeightGet() const {
    return look_->heightGet();
}

void ListBox::itemHeightSet(int pixels) {
    look_->heightSet(pixels);
    doItemsLayout();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    index_.widgetChange([&] { QListWidget::focusInEvent(event); });
}

void ListBox::indexShow(int index) {
    setCurrentRow(index < count() ? index : -1);
}

} // namespace ui
