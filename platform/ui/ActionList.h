#pragma once
// The actions of one owner widget (a form or frame) and the update cycle they share: every
// 100 ms, inside modal loops too, and once after each executed action, each list whose owner
// is visible runs onUpdate of its actions, in order, through the guard.
//
//   actionList_ = new ui::ActionList(this);
//   actStart_ = new ui::Action(actionList_);

#include <QObject>
#include <QWidget>

namespace ui {

class ActionList : public QObject {
    Q_OBJECT

public:
    // Milliseconds between two update cycles.
    static constexpr int updateInterval = 100;

    explicit ActionList(QWidget* owner);
    ~ActionList() override;

    QWidget* ownerGet() const { return qobject_cast<QWidget*>(parent()); }

    // One update cycle of every list whose owner is visible.
    static void updateAll();

private:
    void update();
};

} // namespace ui
