#include "app/devices/workerIdentity.h"

#include "app/devices/deviceAttempts.h"
#include "app/devices/deviceIdentityTexts.h"
#include "app/devices/deviceLink.h"

bool workerIdentityRead(const OvRpcMasterIntfPtr& link, ovU32 typeId, std::uint32_t attempts,
                        workerIdentity& identity) {
    deviceIdentity record;
    const bool read = attemptUpTo(attempts, [&] {
        return linkSucceeded(deviceLink::identityRead(link, record)) && record.typeId == typeId;
    });
    if (read) {
        identity = {serialNumberText(record), versionText(record)};
    }
    return read;
}
