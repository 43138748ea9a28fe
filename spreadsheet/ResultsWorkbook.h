#pragma once

#include "spreadsheet/Sheet.h"

#include <memory>
#include <string>
#include <vector>

namespace spreadsheet {

// A column of a results table: its header and the number format of its
// number cells in the spreadsheet's own notation ("0.00"; empty: General).
struct ResultsColumn {
    std::string header;
    std::string numberFormat;
    double width = 12;  // in characters
};

// Writes a results table as a workbook of one sheet, row by row, with
// bounded memory: the header row bold and frozen, an autofilter over the
// table, number cells in their column's format, and the rows marked as
// failing filled light red. Every text is written so that the workbook is
// well-formed and Excel takes it: bytes that are not UTF-8 are replaced, and
// a text longer than a cell holds is cut with «…» and a note on the cell
// (WritableText.h). The workbook is written to a temporary file
// beside `path` (files/AtomicOutputFile.h) that replaces `path`, keeping
// its permissions, only when save() succeeds; a workbook dropped unsaved,
// or a run ended by a signal, leaves nothing behind.
class ResultsWorkbook {
public:
    // Throws SpreadsheetError when the workbook cannot be started.
    ResultsWorkbook(std::string path, std::string sheetName, std::vector<ResultsColumn> columns);
    ResultsWorkbook(const ResultsWorkbook&) = delete;
    ResultsWorkbook& operator=(const ResultsWorkbook&) = delete;
    ~ResultsWorkbook();

    // Cells past the last column are dropped.
    void addRow(const std::vector<SheetCell>& cells, bool failing);
    void save();  // throws SpreadsheetError

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The whole table at once: `failing[i]` marks rows[i] (missing: not failing).
void writeResultsWorkbook(const std::string& path, const std::string& sheetName,
                          const std::vector<ResultsColumn>& columns,
                          const std::vector<std::vector<SheetCell>>& rows,
                          const std::vector<bool>& failing);

}  // namespace spreadsheet
