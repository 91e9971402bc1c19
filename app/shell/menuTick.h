#pragma once
// The bitmap a choice menu shows on its items: the "verified" tick on the chosen one, none on
// the others (and none while the resources module is not there).

#include <QIcon>

QIcon menuTickGet(bool ticked);
