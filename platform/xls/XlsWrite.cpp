#include "platform/xls/XlsWrite.h"

#include "platform/xls/CompoundFile.h"
#include "platform/xls/FileReplace.h"
#include "platform/xls/Limits.h"
#include "platform/xls/WorkbookStream.h"

namespace xls {

void write(const std::filesystem::path& path, const std::vector<Sheet>& sheets) {
    limitsCheck(sheets);
    fileReplace(path, compoundFile(workbookStream(sheets)));
}

} // namespace xls
