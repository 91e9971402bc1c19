// libFuzzer entry for the rows of a PX420 data file: whatever rows a file holds, reading them
// must neither crash nor half-change the session, and rows it accepts must read back the same
// after they are written again. Each byte is one text unit, one row per line.

#include "app/data/px420table/px420SessionTable.h"
#include "app/data/px420table/px420TableParse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

OvString rowOf(std::string_view bytes) {
    return OvString(std::u16string(bytes.begin(), bytes.end()));
}

std::vector<OvString> rowsOf(std::string_view text) {
    std::vector<OvString> rows;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         start = end + 1, end = text.find('\n', start)) {
        rows.push_back(rowOf(text.substr(start, end - start)));
    }
    rows.push_back(rowOf(text.substr(start)));
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    px420Session session;
    if (!px420TableParse(rowsOf({reinterpret_cast<const char*>(data), size}), session)) {
        if (!session.series.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::vector<OvString> written = px420DataFileRowsBuild(session);
    px420Session again;
    if (!px420TableParse(written, again) || px420DataFileRowsBuild(again) != written) {
        std::abort();
    }
    px420ExportTableBuild(session);
    return 0;
}
