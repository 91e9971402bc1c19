#pragma once
// The seam between framework texts and POSIX calls: path texts travel as UTF-8 bytes, byte
// transfers loop over short counts, and a failed call is raised with the errno it left.

#include "framework/core/OvString.h"

#include <cstdint>
#include <string>

namespace OvSystemCall {

// The UTF-8 bytes of a text for the system. A zero unit would silently cut the path short,
// so it is refused as an invalid argument.
std::string pathBytesGet(const OvString& text);
// Text from the system's zero-terminated UTF-8 bytes.
OvString textFromBytes(const char* bytes);
// Raises the OS-error exception for the current errno.
[[noreturn]] void lastErrorThrow();

// Reads until count bytes came, the end of the file or a failure; done receives the bytes
// that came. Returns 0, or the errno of the failure.
int bytesRead(int fd, void* destination, std::uint64_t count, std::uint64_t& done);
// Writes until every byte is written or a call fails; done receives the bytes written.
// Returns 0, or the errno of the failure.
int bytesWrite(int fd, const void* source, std::uint64_t count, std::uint64_t& done);

} // namespace OvSystemCall
