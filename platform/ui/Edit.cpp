#include "platform/ui/Edit.h"

#include "platform/ui/EventFire.h"
#include "platform/uicore/OvGuardedCall.h"

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace ui {

// Every text the field takes passes here, typed, pasted or set (QLineEdit::setText too, as
// the "text" property by name is Qt's): characters outside the filter go first, then what
// exceeds the length, taken from just before the cursor, so a key typed into a full field is
// refused and a text set keeps its beginning. Qt's own length limit would cut before the
// filter: "x1y20" into 2 characters would read "1", not "12".
class Edit::Filter : public QValidator {
public:
    explicit Filter(Edit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int& position) const override {
        QString before = edit_->filtered(input.left(position));
        const QString after = edit_->filtered(input.mid(position));
        const int limit = edit_->maxLengthGet();
        if (const qsizetype excess = before.size() + after.size() - limit; limit > 0 && excess > 0) {
            before.chop(std::min(excess, before.size()));
        }
        input = (before + after).left(limit > 0 ? limit : input.size());
        position = static_cast<int>(std::min(before.size(), input.size()));
        return Acceptable;
    }

private:
    const Edit* edit_;
};

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Filter(this));
    connect(this, &QLineEdit::editingFinished, this, [this] { commitHandle(); });
    // A text set by code, by any road, is the base a commit compares with. A user's edit is
    // told by textEdited, just before its textChanged: not by isModified, which Qt clears when
    // the filter refuses a key, and the typed change would be lost.
    connect(this, &QLineEdit::textEdited, this, [this] { userEdit_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!userEdit_) {
            committed_ = text();
        }
        userEdit_ = false;
    });
}

void Edit::textSet(const QString& text) {
    setText(text);
}

void Edit::filterCharSet(const QString& characters) {
    filterChar_ = characters;
    rulesApply();
}

void Edit::maxLengthSet(int length) {
    maxLength_ = length;
    rulesApply();
}

void Edit::rulesApply() {
    // QLineEdit takes the same text again without asking its validator.
    QString kept = text();
    int position = static_cast<int>(kept.size());
    validator()->validate(kept, position);
    setText(kept);
}

QString Edit::filtered(const QString& text) const {
    if (filterChar_.isEmpty()) {
        return text;
    }
    QString kept;
    for (const QChar character : text) {
        if (filterChar_.contains(character)) {
            kept.append(character);
        }
    }
    return kept;
}

void Edit::commitHandle() {
    if (text() == committed_) {
        return;
    }
    committed_ = text();
    eventFire(onChange);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (keyPass(onKeyDown, *event)) {
        QLineEdit::keyPressEvent(event);
    }
}

void Edit::keyReleaseEvent(QKeyEvent* event) {
    if (keyPass(onKeyUp, *event)) {
        QLineEdit::keyReleaseEvent(event);
    }
}

bool Edit::keyPass(const KeyHook& hook, const QKeyEvent& event) {
    if (!hook) {
        return true;
    }
    int key = event.key();
    const KeyHook handler = hook;
    ovGuardedCall([&] { handler(key, event.modifiers()); });
    return key != 0;
}

} // namespace ui
