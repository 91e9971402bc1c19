// Writes one workbook described on standard input, one UTF-8 line at a time:
//   sheet <TAB> name           starts a sheet
//   centred                    centres the current sheet
//   widths <TAB> px <TAB> …    its column widths in pixels
//   row <TAB> text <TAB> …     its next row (an empty text is a blank cell)
// Usage: xls_sample_write <workbook.xls>; an xls::Error is printed and exits with 2.

#include "framework/core/OvString.h"
#include "platform/xls/XlsWrite.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> fieldsSplit(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::u16string units(const std::string& utf8) {
    return OvString::fromUtf8(utf8).units();
}

std::vector<xls::Sheet> sheetsRead(std::istream& in) {
    std::vector<xls::Sheet> sheets;
    std::string line;
    while (std::getline(in, line)) {
        const auto fields = fieldsSplit(line);
        if (fields[0] == "sheet") {
            sheets.push_back({.name = units(fields.at(1))});
        } else if (fields[0] == "centred") {
            sheets.back().centred = true;
        } else if (fields[0] == "widths") {
            for (std::size_t index = 1; index < fields.size(); ++index)
                sheets.back().columnWidthsPx.push_back(std::stoi(fields[index]));
        } else if (fields[0] == "row") {
            auto& row = sheets.back().rows.emplace_back();
            for (std::size_t index = 1; index < fields.size(); ++index)
                row.push_back(units(fields[index]));
        }
    }
    return sheets;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: xls_sample_write <workbook.xls> < table\n";
        return 1;
    }
    try {
        xls::write(argv[1], sheetsRead(std::cin));
    } catch (const xls::Error& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    return 0;
}
