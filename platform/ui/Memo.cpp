#include "platform/ui/Memo.h"

#include "platform/ui/LineBreaks.h"

#include <QTextBlock>

namespace ui {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString Memo::textGet() const {
    return linesGet().join(QStringLiteral("\r\n"));
}

void Memo::textSet(const QString& text) {
    linesSet(linesSplit(text));
}

QStringList Memo::linesGet() const {
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    return lines;
}

void Memo::linesSet(const QStringList& lines) {
    setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace ui
