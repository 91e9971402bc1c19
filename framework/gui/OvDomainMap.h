#pragma once
// Maps keyed by catalogue domain, in the order of OvString::compare with case distinction.

#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"

#include <map>

struct OvDomainLess {
    bool operator()(const OvString& a, const OvString& b) const {
        return OvString::compare(a, b, false, OvLocale::defaultGet()) < 0;
    }
};

template <class Value> using OvDomainMap = std::map<OvString, Value, OvDomainLess>;
