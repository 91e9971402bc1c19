#include "platform/ui/FileFilters.h"

namespace ui {

namespace {

constexpr QChar entrySeparator = u'|';
constexpr QChar maskSeparator = u';';

QString patternsText(const QStringList& masks) {
    return QStringLiteral("(") + masks.join(u' ') + QStringLiteral(")");
}

} // namespace

QString FileFilter::qtText() const {
    const QString patterns = patternsText(masks);
    return description.endsWith(patterns) ? description : description + u' ' + patterns;
}

QString FileFilter::nameGet() const {
    const QString patterns = patternsText(masks);
    return description.endsWith(patterns) ? description.chopped(patterns.size()).trimmed() : description;
}

QString FileFilter::suffixOf(const QString& name) const {
    for (const QString& mask : masks) {
        if (mask.startsWith(QStringLiteral("*.")) && name.endsWith(mask.mid(1), Qt::CaseInsensitive)) {
            return mask.mid(1);
        }
    }
    return QString();
}

QString FileFilter::extensionGet() const {
    if (masks.isEmpty() || !masks.first().startsWith(QStringLiteral("*."))) {
        return QString();
    }
    const QString ext = masks.first().mid(2);
    return ext.contains(u'*') || ext.contains(u'?') ? QString() : ext;
}

QList<FileFilter> fileFiltersParse(const QString& designed) {
    const QStringList parts = designed.split(entrySeparator);
    QList<FileFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) {
            continue;
        }
        filters.append({parts[i], parts[i + 1].split(maskSeparator, Qt::SkipEmptyParts)});
    }
    return filters;
}

QString fileFiltersJoin(const QList<FileFilter>& filters) {
    QString designed;
    for (const FileFilter& filter : filters) {
        designed +=
            filter.description + entrySeparator + filter.masks.join(maskSeparator) + entrySeparator;
    }
    return designed;
}

QStringList fileFiltersQt(const QList<FileFilter>& filters) {
    QStringList texts;
    for (const FileFilter& filter : filters) {
        texts.append(filter.qtText());
    }
    return texts;
}

} // namespace ui
