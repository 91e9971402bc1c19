#include "platform/ui/HtmlSubset.h"

#include <QColor>
#include <QHash>

#include <cmath>

namespace ui {

namespace {

struct Tag {
    QString name;
    bool closing = false;
    QHash<QString, QString> attributes;
};

const QHash<QString, char32_t>& namedEntities() {
    static const QHash<QString, char32_t> entities{
        {QStringLiteral("amp"), U'&'},     {QStringLiteral("lt"), U'<'},      {QStringLiteral("gt"), U'>'},
        {QStringLiteral("quot"), U'"'},    {QStringLiteral("apos"), U'\''},   {QStringLiteral("nbsp"), U'\u00A0'},
        {QStringLiteral("deg"), U'\u00B0'}, {QStringLiteral("micro"), U'\u00B5'}, {QStringLiteral("plusmn"), U'\u00B1'},
        {QStringLiteral("sup2"), U'\u00B2'}, {QStringLiteral("sup3"), U'\u00B3'}, {QStringLiteral("times"), U'\u00D7'},
        {QStringLiteral("copy"), U'\u00A9'}, {QStringLiteral("reg"), U'\u00AE'}, {QStringLiteral("trade"), U'\u2122'},
        {QStringLiteral("euro"), U'\u20AC'}, {QStringLiteral("middot"), U'\u00B7'},
    };
    return entities;
}

void escapedAppend(QString& rich, QChar c) {
    switch (c.unicode()) {
    case u'<':
        rich += QStringLiteral("&lt;");
        break;
    case u'>':
        rich += QStringLiteral("&gt;");
        break;
    case u'&':
        rich += QStringLiteral("&amp;");
        break;
    case u'"':
        rich += QStringLiteral("&quot;");
        break;
    default:
        rich += c;
    }
}

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':';
}

qsizetype blanksSkipped(const QString& text, qsizetype at, qsizetype end) {
    while (at < end && text[at].isSpace()) {
        ++at;
    }
    return at;
}

// The attributes between a tag's name and its end; names in lower case.
QHash<QString, QString> attributesRead(const QString& text, qsizetype at, qsizetype end) {
    QHash<QString, QString> attributes;
    while ((at = blanksSkipped(text, at, end)) < end) {
        const qsizetype nameStart = at;
        while (at < end && isNameChar(text[at])) {
            ++at;
        }
        if (at == nameStart) {
            ++at; // a stray character, such as the '/' of "<br/>"
            continue;
        }
        const QString name = text.mid(nameStart, at - nameStart).toLower();
        at = blanksSkipped(text, at, end);
        QString value;
        if (at < end && text[at] == u'=') {
            at = blanksSkipped(text, at + 1, end);
            if (at < end && (text[at] == u'"' || text[at] == u'\'')) {
                const qsizetype close = text.indexOf(text[at], at + 1);
                const qsizetype valueEnd = close < 0 || close > end ? end : close;
                value = text.mid(at + 1, valueEnd - at - 1);
                at = valueEnd + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < end && !text[at].isSpace()) {
                    ++at;
                }
                value = text.mid(valueStart, at - valueStart);
            }
        }
        attributes.insert(name, value);
    }
    return attributes;
}

// The '>' that ends the tag starting at 'at', quoted attribute values skipped; -1 if none.
qsizetype tagEnd(const QString& text, qsizetype at) {
    QChar quote;
    for (++at; at < text.size(); ++at) {
        const QChar c = text[at];
        if (!quote.isNull()) {
            quote = c == quote ? QChar() : quote;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return at;
        }
    }
    return -1;
}

// A tag, comment or declaration starting at the '<' at 'at'; false when the '<' is a character.
// 'next' is the position after it.
bool tagRead(const QString& text, qsizetype at, Tag& tag, qsizetype& next) {
    qsizetype nameStart = at + 1;
    tag.closing = nameStart < text.size() && text[nameStart] == u'/';
    nameStart += tag.closing ? 1 : 0;
    if (nameStart >= text.size()) {
        return false;
    }
    const QChar first = text[nameStart];
    const bool markup = !tag.closing && (first == u'!' || first == u'?');
    if (!first.isLetter() && !markup) {
        return false;
    }
    const qsizetype end = tagEnd(text, at);
    if (end < 0) {
        return false;
    }
    next = end + 1;
    if (markup) {
        return true; // name stays empty: dropped
    }
    qsizetype nameEnd = nameStart;
    while (nameEnd < end && text[nameEnd].isLetterOrNumber()) {
        ++nameEnd;
    }
    tag.name = text.mid(nameStart, nameEnd - nameStart).toLower();
    tag.attributes = attributesRead(text, nameEnd, end);
    return true;
}

// An entity starting at the '&' at 'at', decoded; false when the '&' is a character.
bool entityRead(const QString& text, qsizetype at, QString& decoded, qsizetype& next) {
    constexpr qsizetype longestEntity = 10;
    const qsizetype semicolon = text.indexOf(u';', at + 1);
    if (semicolon < 0 || semicolon - at - 1 > longestEntity || semicolon == at + 1) {
        return false;
    }
    const QString name = text.mid(at + 1, semicolon - at - 1);
    char32_t code = 0;
    if (name.startsWith(u'#')) {
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        bool ok = false;
        code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
    } else {
        const auto found = namedEntities().constFind(name);
        if (found == namedEntities().constEnd()) {
            return false;
        }
        code = found.value();
    }
    decoded = QString::fromUcs4(&code, 1);
    next = semicolon + 1;
    return true;
}

// An attribute value with its entities read.
QString entitiesDecoded(const QString& value) {
    QString decoded;
    for (qsizetype at = 0; at < value.size();) {
        QString entity;
        qsizetype next = at + 1;
        decoded += value[at] == u'&' && entityRead(value, at, entity, next) ? entity : QString(value[at]);
        at = next;
    }
    return decoded;
}

// What Qt reads as the text given.
QString escaped(const QString& text) {
    QString rich;
    for (const QChar c : text) {
        escapedAppend(rich, c);
    }
    return rich;
}

// A colour as HTML names it, or as the designs' "clRed" and "claRed" do; empty if unknown.
QString colorRead(const QString& value) {
    for (const QString& prefix : {QString(), QStringLiteral("cla"), QStringLiteral("cl")}) {
        if (value.startsWith(prefix, Qt::CaseInsensitive)) {
            const QColor color = QColor::fromString(QStringView(value).mid(prefix.size()));
            if (color.isValid()) {
                return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
            }
        }
    }
    return QString();
}

// HTML's own font sizes, 1 to 7 with 3 the surrounding text's, as in <font size="2">; Qt scales
// them from the label's font. 0 when the size is none of them.
int htmlScaleSize(const QString& size) {
    constexpr int smallest = 1;
    constexpr int largest = 7;
    bool ok = false;
    const int step = size.toInt(&ok);
    return ok && step >= smallest && step <= largest ? step : 0;
}

// A font tag's style: its colour, and its size when that is in logical pixels.
QString fontStyle(const QString& sizeText, const QHash<QString, QString>& attributes) {
    QString style;
    bool ok = false;
    const double size = sizeText.toDouble(&ok);
    if (ok && size > 0 && std::isfinite(size) && htmlScaleSize(sizeText) == 0) {
        style += QStringLiteral("font-size:%1px;").arg(size);
    }
    const QString color = colorRead(entitiesDecoded(attributes.value(QStringLiteral("color"))));
    if (!color.isEmpty()) {
        style += QStringLiteral("color:%1;").arg(color);
    }
    return style;
}

// A font tag opened as Qt is given it; its closing tag pushed for the matching </font>.
QString fontOpened(const Tag& tag, QStringList& fontClosings) {
    const QString sizeText = entitiesDecoded(tag.attributes.value(QStringLiteral("size")));
    const QString style = fontStyle(sizeText, tag.attributes);
    const int scaleSize = htmlScaleSize(sizeText);
    if (scaleSize == 0) {
        fontClosings.append(QStringLiteral("</span>"));
        return QStringLiteral("<span style=\"%1\">").arg(style);
    }
    fontClosings.append(QStringLiteral("</font>"));
    return QStringLiteral("<font size=\"%1\" style=\"%2\">").arg(scaleSize).arg(style);
}

// The tag as Qt is given it; empty for a dropped one. A </font> closes the latest open font tag,
// and none closes nothing.
QString keptTag(const Tag& tag, QStringList& fontClosings) {
    static const QStringList plain{QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"),
                                   QStringLiteral("sup"), QStringLiteral("sub")};
    const QString slash = tag.closing ? QStringLiteral("/") : QString();
    if (plain.contains(tag.name)) {
        return u'<' + slash + tag.name + u'>';
    }
    if (tag.name == u"br") {
        return tag.closing ? QString() : QStringLiteral("<br>");
    }
    if (tag.name == u"font") {
        if (!tag.closing) {
            return fontOpened(tag, fontClosings);
        }
        return fontClosings.isEmpty() ? QString() : fontClosings.takeLast();
    }
    if (tag.name == u"a") {
        return tag.closing ? QStringLiteral("</a>")
                           : QStringLiteral("<a href=\"%1\">").arg(escaped(entitiesDecoded(tag.attributes.value(QStringLiteral("href")))));
    }
    return QString();
}

} // namespace

QString htmlSubsetToRichText(const QString& html) {
    QString rich;
    rich.reserve(html.size());
    QStringList fontClosings;
    qsizetype at = 0;
    while (at < html.size()) {
        const QChar c = html[at];
        qsizetype next = at + 1;
        Tag tag;
        QString decoded;
        if (c == u'<' && tagRead(html, at, tag, next)) {
            rich += keptTag(tag, fontClosings);
        } else if (c == u'&' && entityRead(html, at, decoded, next)) {
            rich += escaped(decoded);
        } else {
            escapedAppend(rich, c);
        }
        at = next;
    }
    return rich;
}

} // namespace ui
