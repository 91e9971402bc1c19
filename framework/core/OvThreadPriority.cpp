#include "framework/core/OvThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

std::int32_t ovThreadNiceGet(std::int32_t priority) {
    struct Step {
        std::int32_t highestPriority;
        std::int32_t nice;
    };
    static constexpr Step steps[] = {{20, 10}, {40, 5}, {60, 0}, {80, -5}};
    for (const Step& step : steps) {
        if (priority <= step.highestPriority) {
            return step.nice;
        }
    }
    return -10;
}

void ovThreadPriorityApply(std::int32_t priority) {
    // On Linux the nice value belongs to the thread named by its id.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), ovThreadNiceGet(priority));
}
