#pragma once
// The offer an open dialog stands by: the family's update cast and the version offered,
// copied from the check that made the offer.
#include "app/update/feed/updateCast.h"
#include "framework/core/OvString.h"
struct firmwareOffer {
    updateCast cast;
    OvString version;
};
