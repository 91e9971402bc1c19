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
#include "framework/system/OvFile.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/OvOsEnumerations.h"
#include "framework/system/OvOsInfo.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvPathEnumeratorFlag.h"
#include "framework/system/OvPathEnumeratorHelper.h"
#include "framework/system/OvPathFlag.h"

// The order is the registry's enumeration order; every ancestor precedes its descendants.
void ovCoreClassesRegister() {
    OvAssocContainer::classInfoGetStatic();
    OvEnumeration::classInfoGetStatic();
    OvPath::classInfoGetStatic();
    OvReflection::OvPathFlag::classInfoGetStatic();
    OvFile::classInfoGetStatic();
    OvReflection::OvFileFlag::classInfoGetStatic();
    OvStringTokenizer::classInfoGetStatic();
    OvRange::classInfoGetStatic();
    OvReflection::OvRegExCompileFlag::classInfoGetStatic();
    OvReflection::OvRegExMatchFlag::classInfoGetStatic();
    OvReflection::OvRegExReplaceFlag::classInfoGetStatic();
    OvRegEx::classInfoGetStatic();
    OvThreadStateProxy::classInfoGetStatic();
    OvVariantType::classInfoGetStatic();
    OvNumericCheck::classInfoGetStatic();
    OvPathEnumeratorHelper::classInfoGetStatic();
    OvReflection::OvPathEnumeratorFlag::classInfoGetStatic();
    OvMetaclass::classInfoGetStatic();
    OvOsInfo::classInfoGetStatic();
    OvReflection::OvOsPlatfrom::classInfoGetStatic();
    OvReflection::OvOsArchitecture::classInfoGetStatic();
}
