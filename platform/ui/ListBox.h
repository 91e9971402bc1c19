#pragma once
// A list of texts whose chosen item is its own ItemIndex (see ItemIndex.h): it may name no
// item, adding never moves it, clearing sets -1. onChange runs when the user picks another
// item and when code changes the index; onClick on every click on an item. "Items" and
// "Count" read by name.
//
//   lbPorts_->itemAdd(u"/dev/ttyUSB0"_qs);
//   lbPorts_->onChange = [this] { portShow(); };

#include "platform/ui/ItemIndex.h"

#include <QFont>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>

namespace ui {

class ItemLook;

class ListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ itemsGet)
    Q_PROPERTY(int Count READ countGet)

public:
    explicit ListBox(QWidget* parent = nullptr);

    int itemIndexGet() const { return index_.get(); }
    void itemIndexSet(int index) { index_.set(index); }

    void itemAdd(const QString& text);
    // Keeps the index as a number, as adding does; an index that is no item deletes nothing.
    void itemDelete(int index);
    void itemsClear();
    int countGet() const { return count(); }
    QString itemGet(int index) const;
    QStringList itemsGet() const;

    QFont itemFontGet() const;
    void itemFontSet(const QFont& font);
    int itemHeightGet() const;
    void itemHeightSet(int pixels);

    std::function<void()> onChange;
    std::function<void()> onClick;

protected:
    // Qt makes the first item current when the list gets the focus: not a pick.
    void focusInEvent(QFocusEvent* event) override;

private:
    void indexShow(int index);

    ItemLook* look_;
    ItemIndex index_;
};

} // namespace ui
