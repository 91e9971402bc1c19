#include "framework/core/registrar/OvCoreMain.h"

#include "framework/containers/OvAssocContainer.h"
#include "framework/containers/OvRange.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvRegEx.h"
#include "framework/core/OvRegExCompileFlag.h"
#include "framework/core/OvRegExMatchFlag.h"
#include "framework/core/OvRegExReplaceFlag.h"
#include "framework/core/OvStringTokenizer.h"
#include "framework/core/OvThreadStateProxy.h"
#include "framework/reflection/OvEnumeration.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvVariantType.h"

// The order is the registry's enumeration order; every ancestor precedes its descendants.
void ovCoreClassesRegister() {
    OvAssocContainer::classInfoGetStatic();
    OvEnumeration::classInfoGetStatic();
    OvStringTokenizer::classInfoGetStatic();
    OvRange::classInfoGetStatic();
    OvReflection::OvRegExCompileFlag::classInfoGetStatic();
    OvReflection::OvRegExMatchFlag::classInfoGetStatic();
    OvReflection::OvRegExReplaceFlag::classInfoGetStatic();
    OvRegEx::classInfoGetStatic();
    OvThreadStateProxy::classInfoGetStatic();
    OvVariantType::classInfoGetStatic();
    OvNumericCheck::classInfoGetStatic();
    OvMetaclass::classInfoGetStatic();
}
