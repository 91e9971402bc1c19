#include "platform/xls/XlsWrite.h"

#include "framework/core/Exception.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvSystemCall.h"
#include "platform/xls/CompoundFile.h"
#include "platform/xls/Limits.h"
#include "platform/xls/WorkbookStream.h"

namespace xls {

void write(const std::filesystem::path& path, const std::vector<Sheet>& sheets) {
    limitsCheck(sheets);
    const std::vector<std::uint8_t> bytes = compoundFile(workbookStream(sheets));
    // The same replace as every save of the program: through links, mode kept, flushed.
    try {
        OvFile::contentsReplace(OvSystemCall::textFromBytes(path.c_str()),
                                OvBinBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    } catch (const Exception& error) {
        const std::string reason = OvString::toUtf8(error.Message());
        throw WriteError("Failed to write " + path.string() + ": " + reason, reason);
    }
}

} // namespace xls
