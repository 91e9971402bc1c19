#pragma once
// Entries of a file dialog's filter list: a description, "|", a mask, "|". A list is its
// entries appended one after another.
//
//   const OvString filter = descFilterGet(u"px420", u"PX420 data") + extFilterGet(u"csv");

#include "framework/core/OvString.h"

// "ext|*.ext|".
OvString extFilterGet(const OvString& ext);
// "desc (*.ext)|*.ext|".
OvString descFilterGet(const OvString& ext, const OvString& desc);
