#include "framework/core/registrar/OvCoreMain.h"

#include "framework/codecs/OvCRC16_CCIITT.h"
#include "framework/codecs/OvCRC32_IEEE802_3.h"
#include "framework/codecs/OvCRC8.h"
#include "framework/codecs/OvChecksum16.h"
#include "framework/codecs/OvUUID.h"
#include "framework/containers/OvAssocContainer.h"
#include "framework/containers/OvRange.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvRegEx.h"
#include "framework/core/OvRegExCompileFlag.h"
#include "framework/core/OvRegExMatchFlag.h"
#include "framework/core/OvRegExReplaceFlag.h"
#include "framework/core/OvStringTokenizer.h"
#include "framework/core/OvThreadStateProxy.h"
#include "framework/datetime/OvDateTime.h"
#include "framework/datetime/OvTimeSpan.h"
#include "framework/events/OvEvent.h"
#include "framework/events/OvProgressMonitor.h"
#include "framework/events/OvProgressMonitorTask.h"
#include "framework/reflection/OvEnumeration.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvVariantType.h"
#include "framework/streams/OvStream.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"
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
    OvCRC8::classInfoGetStatic();
    OvChecksum16::classInfoGetStatic();
    OvCRC16_CCIITT::classInfoGetStatic();
    OvCRC32_IEEE802_3::classInfoGetStatic();
    OvTimeSpan::classInfoGetStatic();
    OvDateTime::classInfoGetStatic();
    OvEnumeration::classInfoGetStatic();
    OvEvent::classInfoGetStatic();
    OvPath::classInfoGetStatic();
    OvReflection::OvPathFlag::classInfoGetStatic();
    OvFile::classInfoGetStatic();
    OvReflection::OvFileFlag::classInfoGetStatic();
    OvProgressMonitor::classInfoGetStatic();
    OvProgressMonitorTask::classInfoGetStatic();
    OvStream::classInfoGetStatic();
    OvStreamXml::classInfoGetStatic();
    OvReflection::OvStreamFlag::classInfoGetStatic();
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
    OvUUID::classInfoGetStatic();
    OvOsInfo::classInfoGetStatic();
    OvReflection::OvOsPlatfrom::classInfoGetStatic();
    OvReflection::OvOsArchitecture::classInfoGetStatic();
}
