#pragma once
// A command shared by the controls linked to it. The linked controls show its Text, Hint,
// Enabled, Visible and Checked and follow every change; a linked control reads it back as its
// dynamic property "Action", so the lookups by name find it. onUpdate runs in the update cycle
// of its list (see ActionList), onExecute when a linked control is clicked or on execute().
//
//   actOK_ = new ui::Action(actionList_);
//   actOK_->onUpdate = [this] { actOK_->enabledSet(deviceChosen()); };
//   actOK_->onExecute = [this] { accept(); };
//   btnOK_->actionSet(actOK_);

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace ui {

class ActionList;

class Action : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ textGet WRITE textSet)
    Q_PROPERTY(QString Hint READ hintGet WRITE hintSet)
    Q_PROPERTY(bool Enabled READ enabledGet WRITE enabledSet)
    Q_PROPERTY(bool Visible READ visibleGet WRITE visibleSet)
    Q_PROPERTY(bool Checked READ checkedGet WRITE checkedSet)

public:
    // In the list's update cycle; with no list it is never updated by a cycle.
    explicit Action(ActionList* list = nullptr);
    // The linked controls still alive drop their "Action".
    ~Action() override;

    QString textGet() const { return text_; }
    void textSet(const QString& text);
    QString hintGet() const { return hint_; }
    void hintSet(const QString& hint);
    bool enabledGet() const { return enabled_; }
    void enabledSet(bool enabled);
    bool visibleGet() const { return visible_; }
    void visibleSet(bool visible);
    bool checkedGet() const { return checked_; }
    void checkedSet(bool checked);

    // Runs onExecute through the guard, then one update cycle of all lists. False, and
    // nothing runs, when the action is disabled or has no onExecute.
    bool execute();

    // How a linked control shows the action.
    using Apply = std::function<void(const Action&)>;
    // Links the control: it is given the action's state now and on each change, and its
    // "Action" names this action. A control linked before to another action leaves that one.
    void link(QObject* control, Apply apply);

    std::function<void()> onExecute;
    std::function<void()> onUpdate;

private:
    struct Link {
        QPointer<QObject> control;
        Apply apply;
    };

    void unlink(const QObject* control);
    template <class T> void change(T& field, const T& value);
    void linksApply();

    QString text_;
    QString hint_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    QList<Link> links_;
};

// The action the control is linked to; null when none.
Action* actionOf(const QObject* control);

} // namespace ui
