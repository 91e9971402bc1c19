#include "app/shell/namedMutex.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>

void namedMutexCreate(const OvString& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime != nullptr && *runtime != '\0' ? runtime : "/tmp";
    const std::string path = folder + "/" + OvString::toUtf8(name) + ".lock";
    // Held for the process's life on purpose; the system closes it at exit.
    ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}
