#pragma once
// Replaces a whole file by the bytes (written beside it and renamed over it, so a reader never
// sees a partial file); false, with any earlier file left as it was and the system's reason
// ("No space left on device") in reason, when that fails.

#include "framework/core/OvString.h"

#include <string>

bool fileBytesSave(const OvString& path, const std::string& bytes, OvString& reason);
