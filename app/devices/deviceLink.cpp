#include "app/devices/deviceLink.h"

#include "app/devices/px420DumpPages.h"
#include "framework/core/OvException.h"

#include <algorithm>
#include <utility>

namespace {

enum class activityTest { required, skipped };

// The master the request may use: empty when the holder has none, or when it is required
// active and is not.
OvRpcMasterIntfPtr masterGet(const OvRpcMasterIntfPtr& link, activityTest test) {
    OvRpcMasterIntfPtr master(link);
    if (!master.isNull() && test == activityTest::required && !master->isActive()) {
        master.reset();
    }
    return master;
}

// Runs the request on the master; whatever it throws becomes failed, and so does a false
// answer.
template <class Request>
deviceLinkResult guardedRun(const OvRpcMasterIntfPtr& link, activityTest test, Request&& request) {
    const OvRpcMasterIntfPtr master = masterGet(link, test);
    if (master.isNull()) {
        return deviceLinkResult::noMaster;
    }
    try {
        return request(*master.get()) ? deviceLinkResult::success : deviceLinkResult::failed;
    } catch (...) {
        return deviceLinkResult::failed;
    }
}

// bytesRead into a record of fixed length.
template <class Fill>
deviceLinkResult fixedRead(const OvRpcMasterIntfPtr& link, ovU16 rpcId, std::uint32_t length,
                           Fill&& fill) {
    OvBinBuffer bytes;
    const deviceLinkResult result = deviceLink::bytesRead(link, rpcId, bytes);
    if (result != deviceLinkResult::success) {
        return result;
    }
    if (bytes.length() != length) {
        return deviceLinkResult::failed;
    }
    fill(bytes);
    return deviceLinkResult::success;
}

} // namespace

namespace deviceLink {

deviceLinkResult ping(const OvRpcMasterIntfPtr& link) {
    const OvRpcMasterIntfPtr master = masterGet(link, activityTest::required);
    if (master.isNull()) {
        return deviceLinkResult::noMaster;
    }
    return master->ping() ? deviceLinkResult::success : deviceLinkResult::failed;
}

deviceLinkResult bytesRead(const OvRpcMasterIntfPtr& link, ovU16 rpcId, OvBinBuffer& bytes) {
    const OvRpcMasterIntfPtr master = masterGet(link, activityTest::required);
    if (master.isNull()) {
        return deviceLinkResult::noMaster;
    }
    try {
        OvBinBuffer answer = master->ovBA_Call(rpcId);
        bytes = std::move(answer);
    } catch (const OvException&) {
        return deviceLinkResult::failed;
    }
    return deviceLinkResult::success;
}

deviceLinkResult identityRead(const OvRpcMasterIntfPtr& link, deviceIdentity& identity) {
    return fixedRead(link, identityRpc, deviceIdentity::packedSize,
                     [&](const OvBinBuffer& bytes) { identity.unpack(bytes); });
}

deviceLinkResult statusRead(const OvRpcMasterIntfPtr& link, deviceStatus& status) {
    return fixedRead(link, statusRpc, status.size(), [&](const OvBinBuffer& bytes) {
        std::copy(bytes.data(), bytes.data() + bytes.length(), status.begin());
    });
}

deviceLinkResult dateTimeRead(const OvRpcMasterIntfPtr& link, OvDateTime& dateTime) {
    return guardedRun(link, activityTest::required, [&](OvRpcMasterIntf& master) {
        const ovDT value = master.deviceDateTimeGet();
        dateTime = OvDateTime(value);
        return true;
    });
}

deviceLinkResult dateTimeWrite(const OvRpcMasterIntfPtr& link, const OvDateTime& dateTime) {
    const ovDT value = dateTime.valueGet();
    return guardedRun(link, activityTest::required,
                      [value](OvRpcMasterIntf& master) { return master.deviceDateTimeSet(value); });
}

deviceLinkResult bootloaderQueue(const OvRpcMasterIntfPtr& link) {
    return guardedRun(link, activityTest::skipped, [](OvRpcMasterIntf& master) {
        master.queueBootloader(0);
        return true;
    });
}

deviceLinkResult bytesWrite(const OvRpcMasterIntfPtr& link, ovU16 rpcId, const OvBinBuffer& bytes) {
    return guardedRun(link, activityTest::required, [&](OvRpcMasterIntf& master) {
        master.VOID_Call_ovBA(rpcId, ovByteViewFromBuffer(bytes));
        return true;
    });
}

deviceLinkResult boolCall(const OvRpcMasterIntfPtr& link, ovU16 rpcId, bool& value) {
    return guardedRun(link, activityTest::required, [&](OvRpcMasterIntf& master) {
        value = master.ovBL_Call(rpcId) != 0;
        return true;
    });
}

deviceLinkResult voidCall(const OvRpcMasterIntfPtr& link, ovU16 rpcId) {
    return guardedRun(link, activityTest::required, [rpcId](OvRpcMasterIntf& master) {
        master.VOID_Call(rpcId);
        return true;
    });
}

deviceLinkResult u16Write(const OvRpcMasterIntfPtr& link, ovU16 rpcId, ovU16 value) {
    return guardedRun(link, activityTest::required, [rpcId, value](OvRpcMasterIntf& master) {
        master.VOID_Call_ovU16(rpcId, value);
        return true;
    });
}

deviceLinkResult u16Read(const OvRpcMasterIntfPtr& link, ovU16 rpcId, ovU16& value) {
    return guardedRun(link, activityTest::required, [&](OvRpcMasterIntf& master) {
        value = master.ovU16_Call(rpcId);
        return true;
    });
}

deviceLinkResult pageRead(const OvRpcMasterIntfPtr& link, ovU16 rpcId, ovU16 index,
                          OvBinBuffer& bytes) {
    return guardedRun(link, activityTest::skipped, [&](OvRpcMasterIntf& master) {
        OvBinBuffer answer = master.ovBA_Call_ovU16(rpcId, index);
        bytes = std::move(answer);
        return true;
    });
}

std::uint32_t lastPageIndexGet(std::uint32_t count, std::uint32_t recordSize) {
    return px420DumpPages::lastPageIndexGet(count, recordSize);
}

} // namespace deviceLink
