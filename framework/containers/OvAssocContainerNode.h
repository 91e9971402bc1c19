#pragma once
// One item of an associative container, shared through OvSharedPtr: its key, its value and
// the handle of its key index entry. Released value first, then key.

#include "framework/containers/OvAssocContainerKeyIndex.h"
#include "framework/reflection/OvVariant.h"

struct OvAssocContainerNode {
    OvVariant key;
    OvVariant value;
    OvAssocContainerKeyIndex::Entry entry;
};
