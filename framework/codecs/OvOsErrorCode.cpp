#include "framework/codecs/OvOsErrorCode.h"

#include <cerrno>

std::uint32_t osErrorCodeGet() noexcept {
    return static_cast<std::uint32_t>(errno);
}
