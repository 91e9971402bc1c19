#pragma once
// A menu entry with the class library's Text, TagString, Bitmap, Enabled and IsChecked. Its
// children are added and cleared at run time; the first child makes its submenu. onClick runs
// (through the guard) only when the user picks the item, never on code changes; an item
// without onClick executes its linked action. The check mark is set by code only: picking a
// checked item leaves it to onClick to change it.
//
//   auto* item = new ui::MenuItem(QStringLiteral("English"), langMenu_);
//   item->tagStringSet(QStringLiteral("en"));
//   item->onClick = [this, item] { languageChoose(item->tagStringGet()); };

#include <QAction>
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>

namespace ui {

class Action;

class MenuItem : public QAction {
    Q_OBJECT
    Q_PROPERTY(QString TagString READ tagStringGet WRITE tagStringSet)

public:
    // Added to the parent item's submenu or to the menu, when given.
    explicit MenuItem(const QString& text = {}, QObject* parent = nullptr);
    ~MenuItem() override;

    QString tagStringGet() const { return tagString_; }
    void tagStringSet(const QString& tag) { tagString_ = tag; }

    QIcon bitmapGet() const { return icon(); }
    void bitmapSet(const QIcon& bitmap) { setIcon(bitmap); }

    bool isCheckedGet() const { return isChecked(); }
    void isCheckedSet(bool checked);

    // The children in order; adding the first makes the submenu.
    void add(MenuItem* child);
    // Deletes the children.
    void clear();
    QList<MenuItem*> itemsGet() const;

    // Links the item: it takes the action's text, "Hint", enabled, visible and checked state.
    void actionSet(Action* action);

    std::function<void()> onClick;

private:
    void triggerHandle();

    QString tagString_;
    QPointer<QMenu> submenu_;
};

// The children of a menu that are our items, in order.
QList<MenuItem*> menuItemsGet(const QMenu* menu);
// Attaches the item to the menu, or to the parent item's submenu.
void menuItemAttach(MenuItem* item, QObject* parent);

} // namespace ui
