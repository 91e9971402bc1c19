#pragma once
// The TelmoOne table to and from files: the name the save dialog offers, the save flow, and a
// data file's table checked whole and then shown in the table and the chart.
//
//   telmoOneTableSave(*m_grid_->dataGet(), {deviceSerial_, languageCodeGet(), telmoOneSuggestedFileNameGet(now, f), f});
//   if (telmoOneTableFileChoose(table, serial)) { stop the flow; ... telmoOneTableShow(view, table, shown) ... }

#include "app/data/files/dataFileFlows.h"
#include "app/data/valuetexts/dateTimeFormats.h"
#include "app/data/valuetexts/textTable.h"
#include "app/telmoone/telmoOneQuantities.h"
#include "app/telmoone/telmoOneReadingAppend.h"
#include "framework/core/OvString.h"
#include "framework/datetime/OvDateTime.h"

namespace ui {
class GridData;
} // namespace ui

// "TELMOOne-<date>-<time>", the time without seconds, blanks or dots ("TELMOOne-15.12.2026-2.05pm").
OvString telmoOneSuggestedFileNameGet(const OvDateTime& now, dateTimeFormats formats);

// What a save needs besides the table.
struct telmoOneSaveRequest {
    // Of the instrument or of the opened file; into a data file's header.
    OvString serial;
    // The interface language's two letters: "ru" writes CSV with ';' in Windows-1251.
    OvString language;
    OvString suggestedName;
    // Those the table shows.
    dateTimeFormats formats;
};

// Nothing for a table of its header row alone. Otherwise the save dialog of the three kinds,
// the data file first, offering the name; a cancelled dialog writes and shows nothing. The
// table of the chosen kind (telmoOneGridTableGet) is written there; a write that fails is told
// in an error box. True once the table is written.
bool telmoOneTableSave(const ui::GridData& rows, const telmoOneSaveRequest& request);

// Whether a data file's table can be shown: at least one row, every row of six cells, and every
// value cell a number as a whole text.
bool telmoOneTableValid(const textTable& table);

// The open dialog of TelmoOne data files; true with the file's table and serial when a
// TelmoOne file was read and its table is valid. A file that cannot be read, or whose table is
// not valid, is told "Data file incorrect"; a PX420 file is ignored without a word. The dialog
// starts as the start says, when one is given, and the start keeps what it cleared.
bool telmoOneTableFileChoose(textTable& table, OvString& serial, dataFileOpenStart* start = nullptr);

// A valid table into the screen, or "Data file incorrect" and nothing changed. The table
// cleared to its header row and filled with the file's rows; the chart's series replaced by
// one point a row in the file's order, each labelled with its own row's time in the label
// series; then the table sorted by number, ascending, and the chart's zoom ended and its axes
// fitted. The texts are in formats 0, as the file holds them.
bool telmoOneTableShow(const telmoOneSessionView& view, const textTable& table, const telmoOneShownQuantities& shown);
