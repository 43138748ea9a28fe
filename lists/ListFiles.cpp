#include "lists/ListFiles.h"

#include "files/AtomicOutputFile.h"
#include "files/FileSystemCalls.h"
#include "spreadsheet/ResultsWorkbook.h"
#include "text/Quoted.h"
#include "welltable/CsvFields.h"
#include "welltable/RowCheck.h"
#include "welltable/RowState.h"
#include "welltable/SheetRecords.h"
#include "welltable/TableFiles.h"
#include "welltable/TableRecord.h"

namespace lists {

namespace {

using welltable::ColumnLayout;
using welltable::TableRecord;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "«wells.csv»" or "«book.xlsx», лист «Лист1»": how messages name the table.
std::string placeOf(const std::string& path, const welltable::RecordSource& records)
{
    std::string place = text::quoted(files::fileNameOf(path));
    if (!records.sheetName().empty())
        place += ", лист " + text::quoted(records.sheetName());
    return place;
}

// Why the record cannot be computed, as the batch checker says it, with
// the column named as the file names it; nothing when it can.
std::optional<std::string> rowProblem(const TableRecord& record, const ColumnLayout& layout)
{
    calc::FlotationCase flotationCase;
    welltable::RowInputs inputs;
    bool inputsRead = false;
    const std::optional<welltable::RowFailure> failure =
        welltable::checkRow(layout, record, flotationCase, inputs, inputsRead);
    // A well the water does not reach is no problem: it is simply dry.
    if (!failure || welltable::rowState(false, flotationCase) == welltable::RowState::WaterBelowBottom)
        return std::nullopt;
    return welltable::rowMessage(record.line, failure->message, failure->column, layout);
}

}  // namespace

ListReading readList(const std::string& path, const std::string& sheetName,
                     const std::string& groundwaterElevation)
{
    std::unique_ptr<welltable::RecordSource> records;
    try {
        records = welltable::openTable(path, sheetName);
    } catch (const welltable::TableError& e) {
        throw ListError(e.what());
    }
    const std::string place = placeOf(path, *records);
    TableRecord record;
    std::optional<ColumnLayout> layout;
    try {
        records->limitFields(welltable::kColumnCount + 1);
        if (!records->next(record))
            throw ListError(place + ": нет строки заголовка");
        layout.emplace(record);
        layout->setLineGroundwaterElevation(groundwaterElevation);
    } catch (const welltable::HeaderError& e) {
        throw ListError(place + ": " + e.what());
    } catch (const welltable::TableError& e) {
        throw ListError(e.what());
    }

    ListReading reading;
    reading.list.setFileColumns(*layout);
    try {
        while (records->next(record)) {
            if (std::optional<std::string> problem = rowProblem(record, *layout))
                reading.problems.push_back(place + ": " + *problem);
            reading.list.insertRow(reading.list.rowCount(), welltable::rowOf(record, *layout));
        }
    } catch (const welltable::TableError& e) {
        // A workbook is read as its rows come: damage further down is found
        // on the way, and the list is not opened.
        throw ListError(e.what());
    }
    if (records->failed())
        throw ListError("не удалось прочитать файл " + text::quoted(path));
    reading.notice = records->notice();
    reading.list.setModified(false);
    return reading;
}

std::string csvListText(const WellList& list)
{
    const std::vector<Column> columns = list.savedColumns();
    std::string text(kByteOrderMark);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i)
            text += ';';
        welltable::writeCsvField(text, list.nameOf(columns[i]));
    }
    text += "\r\n";
    for (size_t r = 0; r < list.rowCount(); ++r) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i)
                text += ';';
            welltable::writeCsvField(text, list.cell(r, columns[i]));
        }
        text += "\r\n";
    }
    return text;
}

void writeCsvList(const WellList& list, const std::string& path)
{
    files::writeFileAtomically(path, csvListText(list));
}

void writeListWorkbook(const WellList& list, const std::string& path)
{
    const std::vector<Column> columns = list.savedColumns();
    std::vector<spreadsheet::ResultsColumn> sheetColumns;
    for (Column column : columns)
        sheetColumns.push_back({list.nameOf(column), "", column == Column::Name ? 16.0 : 10.0});
    std::vector<std::vector<spreadsheet::SheetCell>> rows;
    rows.reserve(list.rowCount());
    for (size_t r = 0; r < list.rowCount(); ++r) {
        std::vector<spreadsheet::SheetCell>& cells = rows.emplace_back();
        for (Column column : columns)
            cells.push_back(welltable::cellOfText(list.cell(r, column)));
    }
    spreadsheet::writeResultsWorkbook(path, kListSheetName, sheetColumns, rows, {});
}

void writeList(const WellList& list, const std::string& path)
{
    if (welltable::isWorkbookPath(path))
        writeListWorkbook(list, path);
    else
        writeCsvList(list, path);
}

std::vector<welltable::CheckedRow> checkedRows(const WellList& list,
                                               const std::vector<welltable::RowResult>& results)
{
    std::vector<welltable::CheckedRow> rows;
    rows.reserve(list.rowCount());
    for (size_t r = 0; r < list.rowCount() && r < results.size(); ++r)
        rows.push_back({static_cast<long>(r) + 2, list.row(r), results[r]});
    return rows;
}

}  // namespace lists
