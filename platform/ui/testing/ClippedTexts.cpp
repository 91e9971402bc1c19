#include "platform/ui/testing/ClippedTexts.h"

#include "platform/ui/GridHeader.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QRadioButton>
#include <QTest>
#include <QtMath>
#include <QTextDocument>

#include <algorithm>

namespace uitest {

namespace {

// A push button's text keeps this much of the button free on each side.
constexpr int buttonTextPadding = 3;

// The text's widest line and its height, "\r\n" or "\n" breaking lines.
QSize textSizeGet(const QFont& font, QString text) {
    text.remove(QLatin1Char('\r'));
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

bool isPlainLabel(const QLabel& label) {
    if (label.text().isEmpty() || label.wordWrap()) {
        return false;
    }
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// Advances and line heights are rounded to whole pixels, and layouts round fitted widths:
// one pixel short either way cuts nothing that shows.
bool isCut(QSize needs, QSize has) {
    return needs.width() > has.width() + 1 || needs.height() > has.height() + 1;
}

// The part of the control its containers leave in view, up to the root.
QSize inViewSizeGet(const QWidget& control, const QWidget& root) {
    QRect inView = control.rect();
    for (const QWidget* child = &control; child != &root && child->parentWidget() != nullptr;
         child = child->parentWidget()) {
        inView.translate(child->pos());
        inView &= child->parentWidget()->rect();
    }
    return inView.size();
}

QString lineOf(const QWidget& control, const QString& text, QSize needs, QSize has) {
    return QStringLiteral("%1: %2 (needs %3 x %4, has %5 x %6)")
        .arg(control.objectName(), text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

void labelCheck(const QLabel& label, const QWidget& root, QStringList& clipped) {
    if (!isPlainLabel(label)) {
        return;
    }
    const QSize needs = textSizeGet(label.font(), label.text());
    const int margin = 2 * label.margin();
    const QSize has = QSize(label.contentsRect().width() - margin, label.contentsRect().height() - margin)
                          .boundedTo(inViewSizeGet(label, root));
    if (isCut(needs, has)) {
        clipped.append(lineOf(label, label.text(), needs, has));
    }
}

void buttonCheck(const QAbstractButton& button, const QWidget& root, QStringList& clipped) {
    if (button.text().isEmpty()) {
        return;
    }
    QSize needs;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr || qobject_cast<const QRadioButton*>(&button) != nullptr) {
        needs = QSize(button.sizeHint().width(), textSizeGet(button.font(), button.text()).height());
    } else if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        needs = textSizeGet(button.font(), button.text()) + QSize(2 * buttonTextPadding, 0);
    } else {
        return;
    }
    const QSize has = button.size().boundedTo(inViewSizeGet(button, root));
    if (isCut(needs, has)) {
        clipped.append(lineOf(button, button.text(), needs, has));
    }
}

void headerCheck(const ui::GridHeader& header, QStringList& clipped) {
    for (int section = 0; section < header.count(); ++section) {
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        if (header.isSectionHidden(section) || text.isEmpty()) {
            continue;
        }
        const QRect label = header.sectionLabelGet(section);
        const QSizeF laid =
            ui::headerTextSizeGet(text, header.sectionFontGet(section), header.defaultAlignment(), label.width());
        const QSize needs(qCeil(laid.width()), qCeil(laid.height()));
        if (isCut(needs, label.size())) {
            // The header has no name of its own: its grid's names it.
            const QWidget& grid =
                header.parentWidget() != nullptr ? *header.parentWidget() : static_cast<const QWidget&>(header);
            clipped.append(lineOf(grid, QStringLiteral("column %1 %2").arg(section).arg(text), needs, label.size()));
        }
    }
}

} // namespace

QStringList clippedHeaderTextsGet(ui::GridHeader& header) {
    QStringList clipped;
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section)) {
            continue;
        }
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(section) + header.sectionSize(section) / 2,
                                 header.height() / 2));
        if (header.sortIndicatorSection() != section) {
            clipped.append(QStringLiteral("column %1: no sort arrow after a click").arg(section));
        }
        headerCheck(header, clipped);
    }
    clipped.removeDuplicates();
    return clipped;
}

QStringList clippedTextsGet(const QWidget& root) {
    QStringList clipped;
    for (const QWidget* control : root.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&root)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            labelCheck(*label, root, clipped);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            buttonCheck(*button, root, clipped);
        }
    }
    return clipped;
}

} // namespace uitest
