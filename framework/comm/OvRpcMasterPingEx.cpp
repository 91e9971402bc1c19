// The rate search of OvRpcMaster: the default rate first, then each rate after it in the
// channel's list, then each before it, nearest first.

#include "framework/comm/OvRpcMaster.h"

#include "framework/comm/OvBreakerIntf.h"
#include "framework/core/OvLocale.h"

#include <vector>

namespace {

// The position of the default rate in the list; 0 when it is not there.
std::int32_t startIndexGet(const OvVariant& rates, ovU32 defaultRate) {
    const auto count = static_cast<std::int32_t>(rates.countGet());
    for (std::int32_t index = 0; index < count; ++index) {
        if (rates.itemGet(OvVariant(index)).asLong(OvLocale::defaultGet()) ==
            static_cast<std::int32_t>(defaultRate)) {
            return index;
        }
    }
    return 0;
}

// The default rate's index, the ones above it upwards, then the ones below it downwards.
std::vector<std::int32_t> trialOrderGet(std::int32_t count, std::int32_t start) {
    std::vector<std::int32_t> order;
    for (std::int32_t index = start; index < count; ++index) {
        order.push_back(index);
    }
    for (std::int32_t index = start - 1; index >= 0; --index) {
        order.push_back(index);
    }
    return order;
}

ovU32 rateAt(const OvVariant& rates, std::int32_t index) {
    return static_cast<ovU32>(rates.itemGet(OvVariant(index)).asLong(OvLocale::defaultGet()));
}

} // namespace

bool OvRpcMaster::pingEx() {
    if (ping()) {
        return true;
    }
    if (!isActive()) {
        return false;
    }
    const OvRateCtlIntfPtr rateControl = rateControlGet();
    if (rateControl.isNull()) {
        activate();
        return false;
    }
    const ovU32 savedRate = rateControl->rateGet();
    const OvBaseIntfPtr breaker = channelRequired()->breakerGet();
    bool answered = false;
    try {
        answered = rateSearch(*rateControl.get(), breaker);
    } catch (...) {
        rateRestore(*rateControl.get(), savedRate);
        throw;
    }
    if (!answered) {
        deactivate();
        rateControl->rateSet(savedRate);
    }
    activate();
    return answered;
}

bool OvRpcMaster::rateSearch(OvRateCtlIntf& rateControl, const OvBaseIntfPtr& breaker) {
    const OvVariant rates = rateControl.supportedRatesGet();
    const std::int32_t start = startIndexGet(rates, rateControl.defaultRateGet());
    for (const std::int32_t index : trialOrderGet(rates.countGet(), start)) {
        if (ovBreakerIsBreaking(breaker)) {
            return false;
        }
        if (rateTry(rateControl, rateAt(rates, index))) {
            return true;
        }
    }
    return false;
}

bool OvRpcMaster::rateTry(OvRateCtlIntf& rateControl, ovU32 rate) {
    deactivate();
    rateControl.rateSet(rate);
    activate();
    return ping();
}

void OvRpcMaster::rateRestore(OvRateCtlIntf& rateControl, ovU32 rate) noexcept {
    try {
        deactivate();
        rateControl.rateSet(rate);
        activate();
    } catch (...) {
    }
}
