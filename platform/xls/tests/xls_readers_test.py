#!/usr/bin/env python3
"""Workbooks written by the XLS writer, read by independent readers: xlrd (cells, sheet name, column
widths, centred formats, fonts), olefile (one clean "Workbook" stream) and Perl's
Spreadsheet::ParseExcel (cells again).

Usage: xls_readers_test.py <xls_sample_write program>
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import olefile
import xlrd

WRITER = None

PERL_CELLS = r"""
use strict; use warnings;
use Spreadsheet::ParseExcel;
binmode STDOUT, ':encoding(UTF-8)';
my $book = Spreadsheet::ParseExcel->new->parse($ARGV[0]) or die "cannot read: $!";
for my $sheet ($book->worksheets) {
    my ($rowFirst, $rowLast) = $sheet->row_range;
    my ($columnFirst, $columnLast) = $sheet->col_range;
    for my $row ($rowFirst .. $rowLast) {
        for my $column ($columnFirst .. $columnLast) {
            my $cell = $sheet->get_cell($row, $column) or next;
            my $value = $cell->value;
            next if $value eq '';
            $value =~ s/\\/\\\\/g; $value =~ s/\n/\\n/g;
            print join("\t", $sheet->get_name, $row, $column, $value), "\n";
        }
    }
}
"""


def width_units(pixels):
    # Arial 10 at 96 dpi: '0' 7 px wide, 5 px of cell padding; 1/256 of a '0'.
    return round(max(0, pixels - 5) / 7 * 256)


class Workbook:
    """One table handed to the writer and the file it wrote."""

    def __init__(self, folder, sheets):
        self.sheets = sheets
        self.path = Path(folder) / "book.xls"
        lines = []
        for sheet in sheets:
            lines.append("sheet\t" + sheet["name"])
            if sheet.get("centred"):
                lines.append("centred")
            if sheet.get("widths"):
                lines.append("widths\t" + "\t".join(str(w) for w in sheet["widths"]))
            for row in sheet["rows"]:
                lines.append("row\t" + "\t".join(row))
        subprocess.run([WRITER, str(self.path)], input="\n".join(lines) + "\n", encoding="utf-8", check=True)

    def cells(self):
        """(sheet, row, column, text) of every non-empty cell handed in."""
        return sorted((sheet["name"], r, c, text)
                      for sheet in self.sheets
                      for r, row in enumerate(sheet["rows"])
                      for c, text in enumerate(row) if text)


LONG_LATIN = "".join(chr(ord("a") + i % 26) for i in range(20000))
LONG_CYRILLIC = "".join("АБВГДЕЖЗ№"[i % 9] for i in range(12000))

CASES = {
    "centred table": [{
        "name": "Sheet1", "centred": True, "widths": [3 * 13, 2 * 40, 0],
        "rows": [["№", "Доза, мкЗв/ч", ""], ["1", "café", "x"], ["", "", "ÿ"], ["2", "Ёж", "x"]],
    }],
    "plain table": [{"name": "Sheet1", "widths": [100], "rows": [["left"]]}],
    "strings across records": [{"name": "Long", "rows": [["short", LONG_LATIN], [LONG_CYRILLIC, "end"], ["Я" * 32767]]}],
    "beyond the basic plane": [{"name": "Sheet1", "rows": [["😀 smile", "ok"]]}],
    "two sheets": [
        {"name": "Sheet1", "rows": [["shared", "one"]]},
        {"name": "Лист 2", "rows": [["shared"], ["two"]]},
    ],
}


class IndependentReaders(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="ov_xls_readers_")
        self.addCleanup(self.folder.cleanup)

    def write(self, case):
        return Workbook(self.folder.name, CASES[case])

    def test_xlrd_reads_cells_and_sheet_names(self):
        for case in CASES:
            with self.subTest(case=case):
                workbook = self.write(case)
                book = xlrd.open_workbook(str(workbook.path))
                self.assertEqual(book.sheet_names(), [sheet["name"] for sheet in workbook.sheets])
                read = sorted((sheet.name, r, c, sheet.cell_value(r, c))
                              for sheet in book.sheets()
                              for r in range(sheet.nrows) for c in range(sheet.ncols)
                              if sheet.cell_value(r, c) != "")
                self.assertEqual(read, workbook.cells())

    def test_xlrd_reads_widths_centring_and_fonts(self):
        workbook = self.write("centred table")
        book = xlrd.open_workbook(str(workbook.path), formatting_info=True)
        sheet = book.sheet_by_index(0)
        widths = workbook.sheets[0]["widths"]
        self.assertEqual([sheet.colinfo_map[c].width for c in range(len(widths))],
                         [width_units(w) for w in widths])
        self.assertEqual([width_units(w) for w in widths], [1243, 2743, 0])
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                if sheet.cell_value(r, c):
                    self.assertEqual(book.xf_list[sheet.cell_xf_index(r, c)].alignment.hor_align, 2)
        self.assertEqual(book.xf_list[sheet.colinfo_map[0].xf_index].alignment.hor_align, 2)
        self.assertEqual(len(book.font_list), 4)
        for font in book.font_list:
            self.assertEqual((font.name, font.height, font.bold, font.italic), ("Arial", 200, 0, 0))
        self.assertTrue(sheet.show_grid_lines)

    def test_xlrd_sees_plain_cells_left_as_general(self):
        workbook = self.write("plain table")
        book = xlrd.open_workbook(str(workbook.path), formatting_info=True)
        sheet = book.sheet_by_index(0)
        self.assertEqual(book.xf_list[sheet.cell_xf_index(0, 0)].alignment.hor_align, 0)
        self.assertEqual(sheet.colinfo_map[0].width, width_units(100))

    def test_olefile_finds_one_clean_workbook_stream(self):
        for case in CASES:
            with self.subTest(case=case):
                workbook = self.write(case)
                ole = olefile.OleFileIO(str(workbook.path), raise_defects=olefile.DEFECT_POTENTIAL)
                try:
                    self.assertEqual(ole.listdir(streams=True, storages=True), [["Workbook"]])
                    self.assertEqual(ole.parsing_issues, [])
                    self.assertGreaterEqual(ole.get_size("Workbook"), 4096)
                    stream = ole.openstream("Workbook").read()
                    self.assertEqual(stream[:6], b"\x09\x08\x10\x00\x00\x06")  # BOF, BIFF8
                finally:
                    ole.close()

    def test_parseexcel_reads_cells(self):
        # Spreadsheet::ParseExcel decodes UTF-16 unit by unit, so a surrogate pair reads as two.
        for case in (case for case in CASES if case != "beyond the basic plane"):
            with self.subTest(case=case):
                workbook = self.write(case)
                out = subprocess.run(["perl", "-e", PERL_CELLS, str(workbook.path)], capture_output=True,
                                     encoding="utf-8", check=True).stdout
                read = []
                for line in out.splitlines():
                    name, r, c, text = line.split("\t", 3)
                    read.append((name, int(r), int(c), text.replace("\\n", "\n").replace("\\\\", "\\")))
                self.assertEqual(sorted(read), workbook.cells())


if __name__ == "__main__":
    WRITER = sys.argv.pop(1)
    unittest.main(verbosity=2)
