#include "framework/containers/OvAssocContainer.h"

#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvMethodKey.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

const std::locale& defaultLocale() {
    return OvLocale::defaultGet();
}

[[noreturn]] void emptyKeyFail() {
    OvException::Throw(u"Item key must not be empty");
}

// The object must be able to order itself against other keys, and a script object must be
// a root object.
void objectKeyCheck(const OvVariant& key) {
    const OvBaseIntfPtr object = key.asObject();
    if (object.isNull()) {
        emptyKeyFail();
    }
    const OvReflectedClassIntfPtr reflected(object);
    const OvMethodKey compareKey(1, OvStdNames::compareName());
    if (reflected.isNull() || !reflected->hasMethod(compareKey)) {
        OvException::Throw(u"Key object must implement '%s' service", compareKey.asString());
    }
    if (reflected->isKindOf(OvString(u"OvScriptObject")) && !reflected->call(u"isRoot").asBool()) {
        OvException::Throw(u"Key object must be root");
    }
}

// The old value goes only after the new one is in place.
void valueReplace(OvVariant& slot, const OvVariant& value) {
    OvVariant replaced(value);
    std::swap(slot, replaced);
}

} // namespace

OvAssocContainer::OvAssocContainer(const OvBaseIntfPtr& boundObject)
    : boundObject_(boundObject.get(), false, false) {
    classInfoGetStatic().propertiesResetToDefault(this);
}

OvBaseIntfPtr OvAssocContainer::create() {
    return create(OvBaseIntfPtr());
}

OvBaseIntfPtr OvAssocContainer::create(const OvBaseIntfPtr& boundObject) {
    OvAssocContainer* container = new OvAssocContainer(boundObject);
    container->onHeapSet();
    return OvBaseIntfPtr(static_cast<OvBaseIntf*>(container), true, false);
}

void OvAssocContainer::keyCheck(const OvVariant& key) const {
    const OvVariant::Type type = key.typeGet();
    if (type == OvVariant::VAR_EMPTY) {
        emptyKeyFail();
    }
    if (type == OvVariant::VAR_OBJECT) {
        objectKeyCheck(key);
        return;
    }
    if (type == OvVariant::VAR_STRING) {
        return;
    }
    if (type < OvVariant::VAR_BOOL || type > OvVariant::VAR_DOUBLE) {
        OvException::Throw(u"Key must be either numeric, string, or existing object");
    }
    if (type == OvVariant::VAR_DOUBLE && std::isnan(key.asDouble(defaultLocale()))) {
        OvException::Throw(u"Item key must not be NaN");
    }
}

void OvAssocContainer::itemCheck(const OvVariant&, const OvVariant&) const {}

// The items and keys are released once the container is already empty.
void OvAssocContainer::itemsRemoveAll() {
    const std::vector<Item> releasedItems = std::exchange(items_, std::vector<Item>());
    const OvAssocContainerKeyIndex releasedIndex =
        std::exchange(index_, OvAssocContainerKeyIndex());
}

std::uint32_t OvAssocContainer::positionGet(const OvVariant& key) const {
    const std::optional<std::uint32_t> position = index_.positionFind(key);
    if (!position) {
        OvException::Throw(u"Item with key '%s' could not be found", key.asString(defaultLocale()));
    }
    return *position;
}

void OvAssocContainer::absenceCheck(const OvVariant& key) const {
    if (index_.positionFind(key)) {
        OvException::Throw(u"Item with key '%s' already exists", key.asString(defaultLocale()));
    }
}

std::uint32_t OvAssocContainer::positionOf(const OvVariant& index) const {
    const std::uint32_t position = index.asULong(defaultLocale());
    if (position >= items_.size()) {
        OvException::Throw(u"Associative container item index %d out of bounds", position);
    }
    return position;
}

// The entry goes with its item; the later items move down one place and their entries are
// renumbered through their handles.
void OvAssocContainer::itemRemove(std::uint32_t position) {
    const Item removed = std::move(items_[position]);
    const OvVariant releasedKey = index_.erase(removed->entry);
    items_.erase(items_.begin() + position);
    for (std::uint32_t later = position; later < items_.size(); ++later) {
        OvAssocContainerKeyIndex::positionSet(items_[later]->entry, later);
    }
}

OvVariant OvAssocContainer::fieldsCollect(OvVariant OvAssocContainerNode::*field) const {
    OvVariant result(OvVariant::VAR_VARIANT_COLLECTION);
    for (const Item& item : items_) {
        result.itemAdd((*item).*field);
    }
    return result;
}

bool OvAssocContainer::isEmpty() const {
    return items_.empty();
}

void OvAssocContainer::clear() {
    itemsRemoveAll();
}

OvVariant OvAssocContainer::allKeysGet() const {
    return fieldsCollect(&OvAssocContainerNode::key);
}

OvVariant OvAssocContainer::allValuesGet() const {
    return fieldsCollect(&OvAssocContainerNode::value);
}

void OvAssocContainer::keyChange(const OvVariant& oldKey, const OvVariant& newKey) {
    absenceCheck(newKey);
    keyCheck(newKey);
    const std::uint32_t position = positionGet(oldKey);
    OvAssocContainerNode& node = *items_[position];
    OvVariant key(newKey);
    const OvAssocContainerKeyIndex::Entry entry = index_.insert(newKey, position);
    const OvVariant releasedKey = index_.erase(node.entry);
    node.entry = entry;
    std::swap(node.key, key);
}

const OvVariant& OvAssocContainer::valueGet(const OvVariant& key) const {
    keyCheck(key);
    return items_[positionGet(key)]->value;
}

const OvVariant& OvAssocContainer::valueGetDef(const OvVariant& key,
                                               const OvVariant& defaultValue) const {
    keyCheck(key);
    const std::optional<std::uint32_t> position = index_.positionFind(key);
    return position ? items_[*position]->value : defaultValue;
}

OvVariant OvAssocContainer::indexGet(const OvVariant& key) const {
    keyCheck(key);
    const std::optional<std::uint32_t> position = index_.positionFind(key);
    return position ? OvVariant(static_cast<std::uint64_t>(*position)) : OvVariant();
}

void OvAssocContainer::valueSet(const OvVariant& key, const OvVariant& value) {
    keyCheck(key);
    valueReplace(items_[positionGet(key)]->value, value);
}

void OvAssocContainer::newValueSet(const OvVariant& key, const OvVariant& value) {
    keyCheck(key);
    absenceCheck(key);
    itemCheck(key, value);
    auto node = std::make_unique<OvAssocContainerNode>(OvAssocContainerNode{key, value, {}});
    const Item item(node.get());
    node.release();
    items_.reserve(items_.size() + 1);
    item->entry = index_.insert(key, countGet());
    items_.push_back(item);
}

bool OvAssocContainer::keyExists(const OvVariant& key) const {
    keyCheck(key);
    return index_.positionFind(key).has_value();
}

void OvAssocContainer::valueDelete(const OvVariant& key) {
    keyCheck(key);
    itemRemove(positionGet(key));
}

void OvAssocContainer::itemsClear() {
    itemsRemoveAll();
}

std::uint32_t OvAssocContainer::countGet() const {
    return static_cast<std::uint32_t>(items_.size());
}

void OvAssocContainer::itemDelete(const OvVariant& index) {
    itemRemove(positionOf(index));
}

OvVariant OvAssocContainer::itemGet(const OvVariant& index) const {
    const OvAssocContainerNode& node = *items_[positionOf(index)];
    return OvVariant(OvVariant::Collection{node.key, node.value});
}

void OvAssocContainer::itemSet(const OvVariant& index, const OvVariant& value) {
    valueReplace(items_[positionOf(index)]->value, value);
}

void OvAssocContainer::itemAppend(const OvVariant& pair) {
    if (pair.countGet() != 2) {
        OvException::Throw(u"Key-value pair is expected");
    }
    const OvVariant key = pair.itemGet(OvVariant(0));
    const OvVariant value = pair.itemGet(OvVariant(1));
    newValueSet(key, value);
}
