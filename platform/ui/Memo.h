#pragma once
// A multi-line plain-text field that does not wrap (the texts it shows are wrapped by their
// writers) and has no context menu. Its Text joins the lines with CR LF; a Text set is split
// into lines at CR LF, CR or LF.
//
//   memNotes_->textSet(u"first\r\nsecond");

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

namespace ui {

class Memo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ textGet WRITE textSet)

public:
    explicit Memo(QWidget* parent = nullptr);

    QString textGet() const;
    void textSet(const QString& text);

    QStringList linesGet() const;
    void linesSet(const QStringList& lines);
};

} // namespace ui
