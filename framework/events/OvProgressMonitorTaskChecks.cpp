#include "framework/core/OvException.h"
#include "framework/events/OvProgressMonitorTask.h"
#include "framework/events/OvProgressValue.h"
#include "framework/system/OvPath.h"

namespace {

void rangeObjectCheck(const OvVariant& range) {
    const OvReflectedClassIntfPtr object(range.asObject());
    if (object.isNull() || !object->isKindOf(OvString(u"OvRange"))) {
        OvException::Throw(u"Task range object must be of OvRange type");
    }
    const OvVariant min = object->propertyGet(OvString(u"min"));
    const OvVariant max = object->propertyGet(OvString(u"max"));
    if (!OvProgressValue::present(min) || !OvProgressValue::present(max)) {
        OvException::Throw(u"Task range object must have defined min and max boundaries");
    }
    if (!OvProgressValue::isNumber(min) || !OvProgressValue::isNumber(max)) {
        OvException::Throw(u"Task range object boundaries must be of numeric type");
    }
}

void rangeCollectionCheck(const OvVariant& range) {
    const OvVariant::Collection& bounds = range.collectionItemsGet();
    if (bounds.size() != 2) {
        OvException::Throw(u"Task range collection must contain exactly two elements");
    }
    if (!OvProgressValue::isNumber(bounds[0]) || !OvProgressValue::isNumber(bounds[1])) {
        OvException::Throw(u"Task range collection must contain only numeric elements");
    }
}

} // namespace

void OvProgressMonitorTask::idCheck(const OvString& id) {
    if (id.empty()) {
        OvException::Throw(u"Task id string should not be empty");
    }
    OvPath::nameCheck(id, OvString(u"Progress task id"));
}

void OvProgressMonitorTask::rangeCheck(const OvVariant& range) {
    if (!OvProgressValue::present(range) || OvProgressValue::isNumber(range)) {
        return;
    }
    switch (range.typeGet()) {
    case OvVariant::VAR_OBJECT:
        rangeObjectCheck(range);
        return;
    case OvVariant::VAR_VARIANT_COLLECTION:
        rangeCollectionCheck(range);
        return;
    default:
        OvException::Throw(u"Task range of type '%s' is not supported",
                           variantTypeSymbolGet(range.typeGet()));
    }
}
