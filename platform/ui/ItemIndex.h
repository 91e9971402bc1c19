#pragma once
// The chosen item of a list control, kept apart from the Qt widget's current item. It may
// name no item (-1, or an index beyond the items: kept, and shown blank), so a form can set
// it before its items exist. Code writes notify only on a change; adding items never moves
// it, though Qt picks the first item of a list that gets one; clearing the items sets -1.
//
//   ItemIndex index_{[this](int index) { showAt(index); }, onChange};
//   index_.widgetChange([&] { addItem(text); });     // Qt's own pick is undone

#include <functional>

namespace ui {

class ItemIndex {
public:
    // show puts the kept index on the widget, blank when it names no item there.
    // onChange is the control's handler member, called through the guard.
    ItemIndex(std::function<void(int index)> show, const std::function<void()>& onChange);

    int get() const { return index_; }
    // A code write: shown, and notified when it differs.
    void set(int index);
    // Runs a change of the widget's items or state, then shows the kept index again; what
    // the widget reports meanwhile is not a pick.
    void widgetChange(const std::function<void()>& change);
    // The items are gone: -1, notified when the index was not -1 already.
    void cleared();
    // The widget's current item moved to the row; outside widgetChange the user did it.
    void widgetPicked(int row);

private:
    // Takes the index; true when it differs from the one held.
    bool take(int index);
    void show();
    void notify() const;

    std::function<void(int)> show_;
    const std::function<void()>& onChange_;
    int index_ = -1;
    bool changing_ = false;
};

} // namespace ui
