#include "platform/ui/LineBreaks.h"

#include <QRegularExpression>

namespace ui {

QStringList linesSplit(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

} // namespace ui
