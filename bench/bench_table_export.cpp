// The table export: 65,536 rows of 6 cells written as an XLS workbook beside the same cells
// written as CSV, each through the data-file dialog's writer (the desktop is not asked to show
// the file). The XLS road should cost at most three times the CSV road.

#include "app/data/files/dataFileDialog.h"
#include "platform/ui/Application.h"
#include "platform/ui/Shell.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr std::int32_t rowCount = 65536;
constexpr std::int32_t columnCount = 6;

const textTable& exportTable() {
    static const textTable table = [] {
        textTable built;
        built.columns = columnCount;
        built.rows = rowCount;
        for (std::int32_t row = 0; row < rowCount; ++row) {
            char date[16];
            char time[16];
            std::snprintf(date, sizeof date, "%02d.%02d.2026", 1 + row % 28, 1 + row / 2048 % 12);
            std::snprintf(time, sizeof time, "%02d:%02d", row / 60 % 24, row % 60);
            for (const OvString& cell :
                 {OvString::fromNarrow(std::to_string(row + 1)), OvString::fromNarrow(date), OvString::fromNarrow(time),
                  OvString(u"1:00"), OvString::fromNarrow(std::to_string(20 + row % 400)), OvString(u"21.5")}) {
                built.cells.push_back(cell);
            }
        }
        return built;
    }();
    return table;
}

void exportWrite(benchmark::State& state, std::int32_t kind, const char* name) {
    const OvString path = OvString::fromUtf8((std::filesystem::temp_directory_path() / name).string());
    for (auto _ : state) {
        dataFileDialog dialog(dataFileTypePx420);
        dialog.path = OvPath::createFromFilePath(path);
        dialog.pathText = path;
        if (!dialog.write(exportTable(), OvString(), kind)) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.counters["rows"] = rowCount;
}

void CsvExport(benchmark::State& state) {
    exportWrite(state, fileKindCsv, "bench_table_export.csv");
}
BENCHMARK(CsvExport)->Unit(benchmark::kMillisecond);

void XlsExport(benchmark::State& state) {
    exportWrite(state, fileKindXls, "bench_table_export.xls");
}
BENCHMARK(XlsExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The XLS road measures column widths in the widget layer's fonts.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Application application(argc, argv);
    ui::Shell::hookSet([](const QUrl&) { return true; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
