// The test components' meta-objects are generated beside this file.
#include "framework/gui/widgets/tests/OvI18nTestObjects.h"
