#include "platform/ui/AlignLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// A rectangle by its edges; the free area shrinks edge by edge as controls dock.
struct Edges {
    qreal left;
    qreal top;
    qreal right;
    qreal bottom;

    qreal width() const { return right - left; }
    qreal height() const { return bottom - top; }
    QRectF rect() const { return QRectF(left, top, std::max<qreal>(0, width()), std::max<qreal>(0, height())); }
};

Edges edgesOf(const QRectF& rect) {
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

Edges shrunk(const Edges& area, const QMarginsF& by) {
    return {area.left + by.left(), area.top + by.top(), area.right - by.right(), area.bottom - by.bottom()};
}

bool isMost(Align align) {
    return align == Align::MostTop || align == Align::MostBottom || align == Align::MostLeft ||
           align == Align::MostRight;
}

bool isSide(Align align) {
    return align == Align::Top || align == Align::Bottom || align == Align::Left || align == Align::Right;
}

// Rounds each edge, so that controls sharing an edge share its pixel.
QRect pixels(const QRectF& rect) {
    const int left = qRound(rect.left());
    const int top = qRound(rect.top());
    return QRect(left, top, qRound(rect.right()) - left, qRound(rect.bottom()) - top);
}

} // namespace

struct AlignLayout::Item {
    std::unique_ptr<QLayoutItem> layoutItem;
    Placement placement;
    QRectF bounds;

    QWidget* control() const { return layoutItem->widget(); }

    QSizeF size() const {
        const QSize hint = layoutItem->sizeHint();
        return QSizeF(placement.width >= 0 ? placement.width : hint.width(),
                      placement.height >= 0 ? placement.height : hint.height());
    }

    // Docks the item into the free area, which gives up the part it takes.
    void dock(Edges& free, const Edges& whole) {
        const QSizeF own = size();
        const QMarginsF& m = placement.margins;
        Edges at{};
        switch (placement.align) {
        case Align::Top:
        case Align::MostTop:
            at = {free.left + m.left(), free.top + m.top(), free.right - m.right(), free.top + m.top() + own.height()};
            free.top = at.bottom + m.bottom();
            break;
        case Align::Bottom:
        case Align::MostBottom:
            at = {free.left + m.left(), free.bottom - m.bottom() - own.height(), free.right - m.right(),
                  free.bottom - m.bottom()};
            free.bottom = at.top - m.top();
            break;
        case Align::Left:
        case Align::MostLeft:
            at = {free.left + m.left(), free.top + m.top(), free.left + m.left() + own.width(), free.bottom - m.bottom()};
            free.left = at.right + m.right();
            break;
        case Align::Right:
        case Align::MostRight:
            at = {free.right - m.right() - own.width(), free.top + m.top(), free.right - m.right(),
                  free.bottom - m.bottom()};
            free.right = at.left - m.left();
            break;
        case Align::Client:
            at = shrunk(free, m);
            break;
        case Align::Contents:
            at = shrunk(whole, m);
            break;
        case Align::Center: {
            const Edges room = shrunk(free, m);
            const qreal left = room.left + (room.width() - own.width()) / 2;
            const qreal top = room.top + (room.height() - own.height()) / 2;
            at = {left, top, left + own.width(), top + own.height()};
            break;
        }
        case Align::None:
            at = {whole.left + placement.x, whole.top + placement.y, whole.left + placement.x + own.width(),
                  whole.top + placement.y + own.height()};
            break;
        }
        bounds = at.rect().translated(-whole.left, -whole.top);
        layoutItem->setGeometry(pixels(at.rect()));
    }
};

AlignLayout::AlignLayout(QWidget* container) : QLayout(container) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout() = default;

AlignLayout* AlignLayout::of(QWidget* container) {
    if (container->layout() == nullptr) {
        return new AlignLayout(container);
    }
    return qobject_cast<AlignLayout*>(container->layout());
}

AlignLayout* AlignLayout::placing(const QWidget* control) {
    const QWidget* container = control->parentWidget();
    if (container == nullptr || control->isWindow()) {
        return nullptr;
    }
    auto* layout = qobject_cast<AlignLayout*>(container->layout());
    return layout != nullptr && layout->holds(control) ? layout : nullptr;
}

void AlignLayout::add(QWidget* control, const Placement& placement) {
    addChildWidget(control);
    auto item = std::make_unique<Item>();
    item->layoutItem = std::make_unique<QWidgetItem>(control);
    item->placement = placement;
    item->bounds = QRectF(QPointF(placement.x, placement.y), item->size());
    items_.push_back(std::move(item));
    invalidate();
}

AlignLayout::Items::const_iterator AlignLayout::placeOf(const QWidget* control) const {
    return std::find_if(items_.begin(), items_.end(),
                        [&](const std::unique_ptr<Item>& item) { return item->control() == control; });
}

AlignLayout::Items::iterator AlignLayout::placeOf(const QWidget* control) {
    return items_.begin() + (std::as_const(*this).placeOf(control) - items_.cbegin());
}

AlignLayout::Item* AlignLayout::itemFind(const QWidget* control) const {
    const auto place = placeOf(control);
    return place == items_.end() ? nullptr : place->get();
}

bool AlignLayout::holds(const QWidget* control) const {
    return itemFind(control) != nullptr;
}

Placement AlignLayout::placementGet(const QWidget* control) const {
    const Item* item = itemFind(control);
    return item != nullptr ? item->placement : Placement{};
}

void AlignLayout::placementSet(const QWidget* control, const Placement& placement) {
    Item* item = itemFind(control);
    if (item == nullptr) {
        return;
    }
    item->placement = placement;
    // Read back as set until the next pass docks it.
    item->bounds = QRectF(QPointF(placement.x, placement.y), item->size());
    invalidate();
}

QRectF AlignLayout::boundsGet(const QWidget* control) const {
    const Item* item = itemFind(control);
    return item != nullptr ? item->bounds : QRectF();
}

void AlignLayout::toBack(const QWidget* control) {
    const auto place = placeOf(control);
    if (place == items_.end()) {
        return;
    }
    std::rotate(place, place + 1, items_.end());
    invalidate();
}

void AlignLayout::dockBefore(const QWidget* control, const QWidget* sibling) {
    const auto moved = placeOf(control);
    const auto before = placeOf(sibling);
    if (moved == items_.end() || before == items_.end() || moved == before) {
        return;
    }
    if (moved < before) {
        std::rotate(moved, moved + 1, before);
    } else {
        std::rotate(before, moved, moved + 1);
    }
    invalidate();
}

void AlignLayout::paddingSet(const QMarginsF& padding) {
    padding_ = padding;
    invalidate();
}

void AlignLayout::addItem(QLayoutItem* item) {
    auto entry = std::make_unique<Item>();
    entry->layoutItem.reset(item);
    items_.push_back(std::move(entry));
    invalidate();
}

int AlignLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* AlignLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)]->layoutItem.get() : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    const auto place = items_.begin() + index;
    QLayoutItem* taken = (*place)->layoutItem.release();
    items_.erase(place);
    invalidate();
    return taken;
}

// The designed sizes decide; the container never grows or shrinks to its controls.
QSize AlignLayout::sizeHint() const {
    return QSize(0, 0);
}

QSize AlignLayout::minimumSize() const {
    return QSize(0, 0);
}

void AlignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const Edges whole = edgesOf(QRectF(rect));
    Edges free = shrunk(whole, padding_);
    const auto pass = [&](auto takes) {
        for (const std::unique_ptr<Item>& item : items_) {
            if (!item->layoutItem->isEmpty() && takes(item->placement.align)) {
                item->dock(free, whole);
            }
        }
    };
    pass(isMost);
    pass(isSide);
    pass([](Align align) { return !isMost(align) && !isSide(align); });
}

} // namespace ui
