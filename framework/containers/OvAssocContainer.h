#pragma once
// The reflected keyed collection "OvAssocContainer" (interface OvAssocContainerIntf): items
// in insertion order, each reached by key through the key index and by position through the
// item array. Created only by the class methods "new". Every operation runs all its checks
// before it changes anything, so a failed call leaves the container as it was; a released
// key or value is let go only once the container is whole again, so that code its last
// release runs finds the container consistent. No lock: callers sharing one container
// serialise the calls that change it.

#include "framework/containers/OvAssocContainerIntf.h"
#include "framework/containers/OvAssocContainerKeyIndex.h"
#include "framework/containers/OvAssocContainerNode.h"
#include "framework/core/OvSharedPtr.h"
#include "framework/reflection/OvReflectedImpl.h"

#include <cstdint>
#include <vector>

class OvAssocContainer : public OvReflectedRc<OvAssocContainer, OvAssocContainerIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvAssocContainer";

    static const OvClassDescriptor& classInfoGetStatic();

    // The reflected class methods "new": an empty container holding the only reference; the
    // second one refers to the given object without keeping it alive.
    static OvBaseIntfPtr create();
    static OvBaseIntfPtr create(const OvBaseIntfPtr& boundObject);

    bool isEmpty() const override;
    void clear() override;
    OvVariant allKeysGet() const override;
    OvVariant allValuesGet() const override;
    void keyChange(const OvVariant& oldKey, const OvVariant& newKey) override;
    const OvVariant& valueGet(const OvVariant& key) const override;
    const OvVariant& valueGetDef(const OvVariant& key,
                                 const OvVariant& defaultValue) const override;
    OvVariant indexGet(const OvVariant& key) const override;
    void valueSet(const OvVariant& key, const OvVariant& value) override;
    void newValueSet(const OvVariant& key, const OvVariant& value) override;
    bool keyExists(const OvVariant& key) const override;
    void valueDelete(const OvVariant& key) override;
    void itemsClear() override;
    std::uint32_t countGet() const override;
    void itemDelete(const OvVariant& index) override;
    OvVariant itemGet(const OvVariant& index) const override;
    void itemSet(const OvVariant& index, const OvVariant& value) override;
    void itemAppend(const OvVariant& pair) override;

protected:
    explicit OvAssocContainer(const OvBaseIntfPtr& boundObject);

    // Every key operation runs its key through here first. Accepted: numbers (not NaN),
    // texts, and reflected objects offering "compare|1" that, when of kind OvScriptObject,
    // answer "isRoot" with true.
    virtual void keyCheck(const OvVariant& key) const;
    // Runs before newValueSet adds an item; accepts every item here.
    virtual void itemCheck(const OvVariant& key, const OvVariant& value) const;
    virtual void itemsRemoveAll();

private:
    using Item = OvSharedPtr<OvAssocContainerNode>;

    // The position of the key's item; throws when there is none.
    std::uint32_t positionGet(const OvVariant& key) const;
    // Throws when an item has the key.
    void absenceCheck(const OvVariant& key) const;
    // The position that an index argument names; throws when it is out of bounds.
    std::uint32_t positionOf(const OvVariant& index) const;
    void itemRemove(std::uint32_t position);
    OvVariant fieldsCollect(OvVariant OvAssocContainerNode::*field) const;

    // The object given to new(object): not counted, and not used by the container itself.
    OvBaseIntfPtr boundObject_;
    std::vector<Item> items_;
    OvAssocContainerKeyIndex index_;
};
