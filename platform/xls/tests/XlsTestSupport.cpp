#include "XlsTestSupport.h"

#include "platform/xls/BiffRecords.h"

#include <freexl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace xls::test {

namespace {

std::string cellRead(const void* handle, unsigned row, unsigned short column) {
    FreeXL_CellValue value{};
    EXPECT_EQ(freexl_get_cell_value(handle, row, column, &value), FREEXL_OK);
    if (value.type == FREEXL_CELL_NULL)
        return {};
    EXPECT_EQ(value.type, FREEXL_CELL_SST_TEXT) << "row " << row << ", column " << column;
    return value.type == FREEXL_CELL_SST_TEXT ? value.value.text_value : std::string();
}

ReadSheet sheetRead(const void* handle, unsigned short index) {
    ReadSheet sheet;
    const char* name = nullptr;
    EXPECT_EQ(freexl_get_worksheet_name(handle, index, &name), FREEXL_OK);
    sheet.name = name != nullptr ? name : "";
    EXPECT_EQ(freexl_select_active_worksheet(handle, index), FREEXL_OK);
    unsigned rows = 0;
    unsigned short columns = 0;
    EXPECT_EQ(freexl_worksheet_dimensions(handle, &rows, &columns), FREEXL_OK);
    sheet.rows.resize(rows);
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column)
            sheet.rows[row].push_back(cellRead(handle, row, column));
    }
    return sheet;
}

} // namespace

FreexlHandle::FreexlHandle(const std::filesystem::path& path) {
    const int result = freexl_open(path.c_str(), &handle);
    EXPECT_EQ(result, FREEXL_OK) << "freexl_open";
}

FreexlHandle::~FreexlHandle() {
    if (handle != nullptr)
        freexl_close(handle);
}

namespace {

std::uint16_t u16At(const std::vector<std::uint8_t>& bytes, std::size_t position) {
    return static_cast<std::uint16_t>(bytes.at(position) | bytes.at(position + 1) << 8);
}

// Walks the SST data across its CONTINUE records.
class SstReader {
public:
    explicit SstReader(const std::vector<Record>& records) : records_(records) {
        while (records_[index_].type != static_cast<std::uint16_t>(RecordType::Sst))
            ++index_;
        position_ = 8; // the two counts
    }

    std::u16string stringRead() {
        if (position_ == data().size())
            next();
        EXPECT_LE(position_ + 3, data().size()) << "a string header split between records";
        std::size_t remaining = u16At(data(), position_);
        std::uint8_t option = data().at(position_ + 2);
        position_ += 3;
        std::u16string text;
        for (;;) {
            const std::size_t unitSize = option == 0 ? 1 : 2;
            const std::size_t units = std::min(remaining, (data().size() - position_) / unitSize);
            for (std::size_t unit = 0; unit < units; ++unit, position_ += unitSize)
                text += unitSize == 1 ? char16_t{data()[position_]} : char16_t{u16At(data(), position_)};
            remaining -= units;
            if (remaining == 0)
                return text;
            next();
            option = data().at(position_++);
            EXPECT_LE(option, 1) << "a carried-on string without its option byte";
        }
    }

private:
    const std::vector<std::uint8_t>& data() const { return records_[index_].data; }
    void next() {
        ++index_;
        EXPECT_EQ(records_.at(index_).type, static_cast<std::uint16_t>(RecordType::Continue));
        position_ = 0;
    }

    const std::vector<Record>& records_;
    std::size_t index_ = 0;
    std::size_t position_ = 0;
};

} // namespace

std::string utf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t code = text[index];
        if (code >= 0xD800 && code <= 0xDBFF && index + 1 < text.size())
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++index] - 0xDC00);
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | code >> 6);
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | code >> 12);
            bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | code >> 18);
            bytes += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ov_xls_XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<ReadSheet> freexlRead(const std::filesystem::path& path) {
    FreexlHandle file(path);
    std::vector<ReadSheet> sheets;
    if (file.handle == nullptr)
        return sheets;
    unsigned count = 0;
    EXPECT_EQ(freexl_get_info(file.handle, FREEXL_BIFF_SHEET_COUNT, &count), FREEXL_OK);
    for (unsigned index = 0; index < count; ++index)
        sheets.push_back(sheetRead(file.handle, static_cast<unsigned short>(index)));
    return sheets;
}

unsigned freexlFatSectors(const std::filesystem::path& path) {
    FreexlHandle file(path);
    unsigned count = 0;
    EXPECT_EQ(freexl_get_info(file.handle, FREEXL_CFBF_FAT_COUNT, &count), FREEXL_OK);
    return count;
}

ReadSheet expectedRead(const Sheet& sheet) {
    ReadSheet expected{utf8(sheet.name), {}};
    const std::size_t columns = sheet.columnCount();
    for (const auto& cells : sheet.rows) {
        auto& row = expected.rows.emplace_back(columns);
        for (std::size_t column = 0; column < cells.size(); ++column)
            row[column] = utf8(cells[column]);
    }
    return expected;
}

std::string firstDifference(const ReadSheet& expected, const ReadSheet& read) {
    if (expected.name != read.name)
        return "sheet name \"" + read.name + "\", expected \"" + expected.name + "\"";
    if (expected.rows.size() != read.rows.size())
        return std::to_string(read.rows.size()) + " rows, expected " + std::to_string(expected.rows.size());
    for (std::size_t row = 0; row < expected.rows.size(); ++row) {
        if (expected.rows[row].size() != read.rows[row].size())
            return "row " + std::to_string(row) + ": " + std::to_string(read.rows[row].size()) + " columns";
        for (std::size_t column = 0; column < expected.rows[row].size(); ++column) {
            if (expected.rows[row][column] != read.rows[row][column])
                return "cell (" + std::to_string(row) + ", " + std::to_string(column) + ") reads \"" +
                       read.rows[row][column].substr(0, 60) + "\"";
        }
    }
    return {};
}

std::vector<Record> recordsSplit(const std::vector<std::uint8_t>& stream) {
    std::vector<Record> records;
    std::size_t position = 0;
    while (position + 4 <= stream.size()) {
        const std::uint16_t type = u16At(stream, position);
        const std::size_t size = u16At(stream, position + 2);
        const auto data = stream.begin() + static_cast<std::ptrdiff_t>(position + 4);
        records.push_back({type, {data, data + static_cast<std::ptrdiff_t>(size)}});
        position += 4 + size;
    }
    EXPECT_EQ(position, stream.size());
    return records;
}

std::vector<std::u16string> sharedStringsStrictRead(const std::vector<Record>& records) {
    const auto sst = std::find_if(records.begin(), records.end(), [](const Record& record) {
        return record.type == static_cast<std::uint16_t>(RecordType::Sst);
    });
    if (sst == records.end()) {
        ADD_FAILURE() << "no SST record";
        return {};
    }
    const std::size_t unique = u16At(sst->data, 4) | static_cast<std::size_t>(u16At(sst->data, 6)) << 16;
    SstReader reader(records);
    std::vector<std::u16string> strings;
    for (std::size_t index = 0; index < unique; ++index)
        strings.push_back(reader.stringRead());
    return strings;
}

} // namespace xls::test
