// Program entry. Until the application's own start-up exists, the program registers the
// framework's reflected classes and ends.

#include "framework/comm/OvCommMain.h"
#include "framework/core/OvException.h"
#include "framework/core/registrar/OvCoreMain.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

void report(const OvString& message) {
    std::fprintf(stderr, "%s\n", OvString::toUtf8(message).c_str());
}

} // namespace

int main() {
    try {
        ovCoreClassesRegister();
        ovCommClassesRegister();
        return 0;
    } catch (const Exception& failure) {
        report(failure.Message());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "Unknown exception\n");
    }
    return 1;
}
