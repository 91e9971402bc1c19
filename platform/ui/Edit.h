#pragma once
// A one-line text field. The allowed characters (FilterChar) and MaxLength hold for every
// text, typed, pasted or written by code: "120" written into a 2-character field reads "12".
// onChange runs only when the user commits a changed text (Enter or leaving the field), never
// on code writes. The key hooks run before the field handles a key; setting key to 0 eats it.
//
//   edtPeriod_->filterCharSet(u"0123456789"_qs);
//   edtPeriod_->maxLengthSet(2);
//   edtPeriod_->onChange = [this] { periodApply(); };

#include <QLineEdit>
#include <QString>

#include <functional>

namespace ui {

class Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ textGet WRITE textSet)

public:
    using KeyHook = std::function<void(int& key, Qt::KeyboardModifiers modifiers)>;

    explicit Edit(QWidget* parent = nullptr);

    QString textGet() const { return text(); }
    void textSet(const QString& text);

    // The characters allowed; empty allows all.
    QString filterCharGet() const { return filterChar_; }
    void filterCharSet(const QString& characters);
    // 0 for no limit.
    int maxLengthGet() const { return maxLength_; }
    void maxLengthSet(int length);

    std::function<void()> onChange;
    KeyHook onKeyDown;
    KeyHook onKeyUp;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class Filter;

    // The text without the characters outside the filter.
    QString filtered(const QString& text) const;
    // Applies the filter and the limit to the text shown.
    void rulesApply();
    void commitHandle();
    // Whether the hook left the key to the field.
    static bool keyPass(const KeyHook& hook, const QKeyEvent& event);

    QString filterChar_;
    int maxLength_ = 0;
    QString committed_;
    // Set from a user's edit until its textChanged.
    bool userEdit_ = false;
};

} // namespace ui
