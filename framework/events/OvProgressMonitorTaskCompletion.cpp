// A task's range and position, the states they give, its completion and its progress text.

#include "framework/codecs/OvDoubleUlps.h"
#include "framework/core/OvException.h"
#include "framework/events/OvProgressMonitorTask.h"
#include "framework/events/OvProgressValue.h"

#include <algorithm>

namespace {

struct Bounds {
    double lo;
    double hi;
};

Bounds boundsOf(double a, double b) {
    return {std::min(a, b), std::max(a, b)};
}

// A number n spans 0 to n; a collection or an OvRange its two bounds, in either order.
Bounds rangeBoundsGet(const OvVariant& range) {
    if (OvProgressValue::isNumber(range)) {
        return boundsOf(range.asDouble(), 0.0);
    }
    if (range.typeGet() == OvVariant::VAR_VARIANT_COLLECTION) {
        const OvVariant::Collection& bounds = range.collectionItemsGet();
        return boundsOf(bounds[0].asDouble(), bounds[1].asDouble());
    }
    const OvReflectedClassIntfPtr object(range.asExistingObject());
    if (object.isNull()) {
        OvException::ThrowNotReflected();
    }
    return boundsOf(object->propertyGet(OvString(u"min")).asDouble(),
                    object->propertyGet(OvString(u"max")).asDouble());
}

} // namespace

void OvProgressMonitorTask::leafCheck(const char16_t* refusal) const {
    if (!children_.isEmpty()) {
        OvException::Throw(refusal);
    }
}

OvVariant OvProgressMonitorTask::rangeGet() const {
    OvCriticalSectionLocker guard(treeLock());
    leafCheck(u"Range of task, containing sub-tasks, could not be read");
    return range_;
}

void OvProgressMonitorTask::rangeSet(const OvVariant& range) {
    OvCriticalSectionLocker guard(treeLock());
    leafCheck(u"Range of task, containing sub-tasks, could not be explicitly assigned");
    rangeCheck(range);
    range_ = range;
    rangeRefresh();
}

OvVariant OvProgressMonitorTask::positionGet() const {
    OvCriticalSectionLocker guard(treeLock());
    leafCheck(u"Value of task, containing sub-tasks, could not be read");
    return position_;
}

void OvProgressMonitorTask::positionSet(const OvVariant& position) {
    OvCriticalSectionLocker guard(treeLock());
    leafCheck(u"Value of task, containing sub-tasks, could not be explicitly assigned");
    if (position == position_) {
        return;
    }
    position_ = position;
    rangeRefresh();
}

void OvProgressMonitorTask::initialize(const OvString& text, const OvVariant& range,
                                       const OvVariant& position) {
    OvCriticalSectionLocker guard(treeLock());
    leafCheck(u"Task, containing sub-tasks, could not be explicitly initialized");
    rangeCheck(range);
    range_ = range;
    if (!(position == position_)) {
        position_ = position;
    }
    rangeRefresh();
    textUpdate(text);
}

void OvProgressMonitorTask::pulse(const OvString& text) {
    OvCriticalSectionLocker guard(treeLock());
    leafCheck(u"Task, containing sub-tasks, could not be explicitly set to 'pulsing' state");
    if (state_ != statePulsing) {
        position_ = OvVariant();
        stateSet(statePulsing);
    }
    textUpdate(text);
}

void OvProgressMonitorTask::end(const OvString& text) {
    OvCriticalSectionLocker guard(treeLock());
    leafCheck(u"Task, containing sub-tasks, could not be explicitly ended");
    stateSet(stateEnded);
    textUpdate(text);
}

void OvProgressMonitorTask::rangeRefresh() {
    const bool measurable = OvProgressValue::present(range_) && OvProgressValue::present(position_);
    if (!measurable) {
        stateSet(statePulsing);
    } else if (state_ != stateRanged) {
        stateSet(stateRanged);
    } else {
        const double completion = completionCompute();
        if (!(completion == completion_)) {
            completion_ = completion;
            completionEventPost();
        }
    }
}

OvVariant OvProgressMonitorTask::completionGet() const {
    OvCriticalSectionLocker guard(treeLock());
    switch (state_) {
    case statePulsing:
        return OvVariant();
    case stateEnded:
        return OvVariant(1.0);
    default:
        return OvVariant(rangedCompletion());
    }
}

double OvProgressMonitorTask::rangedCompletion() const {
    const std::vector<OvProgressMonitorTask*> children = childrenGet();
    if (children.empty()) {
        return completionCompute();
    }
    double sum = 0.0;
    for (const OvProgressMonitorTask* child : children) {
        sum += child->completionGet().asDouble();
    }
    return sum / static_cast<double>(children.size());
}

double OvProgressMonitorTask::completionCompute() const {
    const double position = position_.asDouble();
    const Bounds bounds = rangeBoundsGet(range_);
    if (bounds.lo > position) {
        return 0.0;
    }
    if (position > bounds.hi) {
        return 1.0;
    }
    const double span = bounds.hi - bounds.lo;
    if (doubleEqualUlps(span, 0.0, 1)) {
        return 1.0;
    }
    return (position - bounds.lo) / span;
}

OvString OvProgressMonitorTask::progressTextGet() const {
    OvCriticalSectionLocker guard(treeLock());
    return progressTextCompose();
}

OvString OvProgressMonitorTask::progressTextCompose() const {
    if (!formatter_.isEmpty()) {
        return formatter_.textGet(selfGet());
    }
    if (state_ == statePulsing) {
        return OvString();
    }
    return OvString::format(OvLocale::defaultGet(), u"%0.1f %%", OvVariant(completion_ * 100.0));
}
