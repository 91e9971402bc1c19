// Parsing an update cast and a forced-update list of 1k to 32k entries: the time per entry
// should stay flat as the document grows (32k against 1k within 1.5 times), so a large
// document costs in proportion to its size.
//
// The allocator keeps what the parses free: a small document's iterations reuse their memory
// anyway, while a large one's would be handed back and faulted in afresh each time (about half
// again per entry on a virtual machine), which measures the system's pages, not the parser.

#include "app/update/feed/forcedUpdateList.h"
#include "app/update/feed/updateCast.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

namespace {

[[maybe_unused]] const bool memoryKept = [] {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

// Distinct versions "1.<n>", each with two notes documents.
OvString castText(std::int64_t items) {
    std::u16string text = u"<updateCast>";
    for (std::int64_t index = 0; index < items; ++index) {
        const std::u16string number = OvString::fromUtf8(std::to_string(index)).units();
        text += u"<item version='1." + number + u"' url='img/" + number +
                u"' length='10' type='2'><notes lang='en' url='n/" + number +
                u"/en'/><notes lang='ru' url='n/" + number + u"/ru'/></item>";
    }
    text += u"</updateCast>";
    return OvString(text);
}

// One entry per serial number of one family.
OvString forcedText(std::int64_t entries) {
    std::u16string text = u"<forcedUpdates>";
    for (std::int64_t index = 0; index < entries; ++index) {
        const std::u16string number = OvString::fromUtf8(std::to_string(index)).units();
        text += u"<forced device='PX420' serial='S" + number + u"' version='2.0'/>";
    }
    text += u"</forcedUpdates>";
    return OvString(text);
}

// Parses the document of the size given into a fresh Document at every iteration.
template <class Document, OvString (*textOf)(std::int64_t),
          std::int32_t (*parse)(const OvString&, Document&, const feedStopQuery&)>
void parseBench(benchmark::State& state) {
    const OvString text = textOf(state.range(0));
    for (auto _ : state) {
        Document document;
        if (parse(text, document, {}) != 0) {
            state.SkipWithError("document refused");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(parseBench<updateCast, castText, updateCastParse>)
    ->Name("BM_UpdateCastParse")
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(parseBench<forcedUpdateList, forcedText, forcedUpdateListParse>)
    ->Name("BM_ForcedUpdateListParse")
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 15)
    ->Unit(benchmark::kMillisecond);

} // namespace
