#pragma once
// A drop-down list of texts whose chosen item is its own ItemIndex (see ItemIndex.h): it may
// name no item, adding never moves it, clearing sets -1. onChange runs when the user picks
// another item and when code changes the index. "Items" and "Count" read by name.
//
//   cbLang_->itemAdd(u"English"_qs);
//   cbLang_->itemIndexSet(1);                   // kept, blank until a second item exists
//   cbLang_->onChange = [this] { languageApply(); };

#include "platform/ui/ItemIndex.h"

#include <QComboBox>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

namespace ui {

class ItemLook;

class ComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ itemsGet)
    Q_PROPERTY(int Count READ countGet)

public:
    explicit ComboBox(QWidget* parent = nullptr);

    int itemIndexGet() const { return index_.get(); }
    void itemIndexSet(int index) { index_.set(index); }

    void itemAdd(const QString& text);
    void itemsClear();
    int countGet() const { return count(); }
    QString itemGet(int index) const { return itemText(index); }
    QStringList itemsGet() const;

    QFont itemFontGet() const;
    void itemFontSet(const QFont& font);
    int itemHeightGet() const;
    void itemHeightSet(int pixels);
    // Items shown at once in the open list.
    int dropDownCountGet() const { return maxVisibleItems(); }
    void dropDownCountSet(int count) { setMaxVisibleItems(count); }

    std::function<void()> onChange;

private:
    void indexShow(int index);

    ItemLook* look_;
    ItemIndex index_;
};

} // namespace ui
