#include "app/data/px420table/px420SessionTable.h"

#include "app/data/px420table/descriptionRow.h"
#include "app/data/valuetexts/dateTimeTexts.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvText.h"

#include <array>

namespace {

// Translated when the table is built; "№" is a sign, not a word.
constexpr std::array<const char16_t*, px420ExportColumnCount> headerTexts = {
    ovText(u"Series"),      u"\u2116",     ovText(u"Start date"),
    ovText(u"Start time"),  ovText(u"Exposition"), ovText(u"Rn activity"),
    ovText(u"Temperature"), ovText(u"Humidity"),   ovText(u"Descripton")};
constexpr std::size_t numberColumn = 1;

void headerRowAppend(std::vector<OvString>& cells) {
    for (std::size_t column = 0; column < headerTexts.size(); ++column) {
        cells.push_back(column == numberColumn ? OvString(headerTexts[column])
                                               : OvCoreHooks::translate(headerTexts[column]));
    }
}

void unitsRowAppend(std::vector<OvString>& cells, const px420Series& series) {
    const OvString blank = u" ";
    cells.insert(cells.end(), {blank, blank, blank, blank, blank, series.activityUnitText(),
                               series.temperatureUnitText(), u"%",
                               series.summaryTextsGet().description});
}

// A date-time text that does not cut at a blank stays whole in the date cell.
void pointRowAppend(std::vector<OvString>& cells, const OvString& seriesNumber,
                    const px420ColumnTexts& columns, std::size_t point) {
    OvString date = columns.dateTimeColumn[point];
    OvString time;
    dateTimeTextSplit(columns.dateTimeColumn[point], date, time);
    cells.insert(cells.end(),
                 {seriesNumber, columns.numberColumn[point], date, time,
                  columns.expositionColumn[point], columns.activityColumn[point],
                  columns.temperatureColumn[point], columns.humidityColumn[point], u" "});
}

} // namespace

textTable px420TableBuild(const px420Session& session, std::int32_t mode) {
    textTable table;
    if (mode == px420NativeFileKind) {
        table.cells = px420DataFileRowsBuild(session);
        table.columns = 1;
    } else {
        table.cells = px420ExportTableBuild(session);
        table.columns = px420ExportColumnCount;
    }
    table.rows = static_cast<std::int32_t>(table.cells.size()) / table.columns;
    return table;
}

std::vector<OvString> px420DataFileRowsBuild(const px420Session& session) {
    std::vector<OvString> rows;
    rows.reserve(session.series.size() + 2);
    rows.push_back(OvString::fromBinBuffer(session.settings.pack()));
    rows.push_back(OvString::fromBinBuffer(session.dumpBuild()));
    for (const px420Series& series : session.series) {
        rows.push_back(descriptionRowWrite(series.texts.description));
    }
    return rows;
}

std::vector<OvString> px420ExportTableBuild(const px420Session& session) {
    std::vector<OvString> cells;
    for (const px420Series& series : session.series) {
        const OvString seriesNumber = series.summaryTextsGet().numberText;
        headerRowAppend(cells);
        unitsRowAppend(cells, series);
        for (std::size_t point = 0; point < series.points.size(); ++point) {
            pointRowAppend(cells, seriesNumber, series.columns, point);
        }
    }
    return cells;
}

void dateTimeTextsSplit(const OvStringArray& texts, OvStringArray& dates, OvStringArray& times) {
    dates.clear();
    times.clear();
    for (const OvString& text : texts) {
        OvString date;
        OvString time;
        if (dateTimeTextSplit(text, date, time)) {
            dates.push_back(date);
            times.push_back(time);
        }
    }
}
