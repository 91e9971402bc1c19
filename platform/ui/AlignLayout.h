#pragma once
// The layout of every container of the layer: it docks the container's controls in child
// order, the Most* aligned ones first, then the plain sides, then those filling or centred in
// what is left; hidden controls take no space. Its numbers are floats, applied rounded to
// whole pixels at each edge, so neighbours never gap or overlap.

#include "platform/ui/Placement.h"

#include <QLayout>

#include <memory>
#include <vector>

namespace ui {

class AlignLayout : public QLayout {
    Q_OBJECT

public:
    explicit AlignLayout(QWidget* container);
    ~AlignLayout() override;

    // The container's align layout, made when it has no layout yet; null when it has
    // another kind.
    static AlignLayout* of(QWidget* container);
    // The align layout that places the control; null when none does.
    static AlignLayout* placing(const QWidget* control);

    // Takes the control into the container, docked after the controls already there.
    void add(QWidget* control, const Placement& placement);
    bool holds(const QWidget* control) const;
    Placement placementGet(const QWidget* control) const;
    void placementSet(const QWidget* control, const Placement& placement);
    QRectF boundsGet(const QWidget* control) const;
    void toBack(const QWidget* control);
    // Docks the control right before the sibling: on the same side it lies nearer the edge.
    void dockBefore(const QWidget* control, const QWidget* sibling);

    void paddingSet(const QMarginsF& padding);
    QMarginsF paddingGet() const { return padding_; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Item;

    using Items = std::vector<std::unique_ptr<Item>>;

    Items::const_iterator placeOf(const QWidget* control) const;
    Items::iterator placeOf(const QWidget* control);
    Item* itemFind(const QWidget* control) const;

    Items items_;
    QMarginsF padding_;
};

} // namespace ui
