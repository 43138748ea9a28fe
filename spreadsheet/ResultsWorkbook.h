#pragma once

#include "spreadsheet/Sheet.h"

#include <cstddef>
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

// The rows a sheet holds under its header row: Excel's 1,048,576 rows less
// the header.
inline constexpr size_t kRowsPerSheet = 1'048'575;

struct ResultsWorkbookOptions {
    // The rows under the header of one sheet. The rows past them go on to a
    // sheet of their own, named as the first with « (2)», « (3)» and so on
    // (cut to Excel's 31 characters), with the same header, frozen row and
    // filter: a table longer than a sheet loses no row.
    size_t rowsPerSheet = kRowsPerSheet;
};

// Writes a results table as a workbook, row by row, with bounded memory: the
// header row bold and frozen, an autofilter over the table, number cells in
// their column's format (or with the decimals a cell brings,
// SheetCell::writtenDecimals), and the rows marked as failing filled light
// red. Every text is written so that the workbook is well-formed and Excel
// takes it: bytes that are not UTF-8 are replaced, and a text longer than a
// cell holds is cut with «…» and a note on the cell (WritableText.h). The
// workbook is written to a temporary file beside `path`
// (files/AtomicOutputFile.h) that replaces `path`, keeping its permissions,
// only when it is committed; a workbook dropped uncommitted, or a run ended
// by a signal, leaves nothing behind. Every error of the workbook library,
// and every write error of its temporary files, is a SpreadsheetError naming
// the file and saying the reason in Russian; the library itself prints
// nothing.
class ResultsWorkbook {
public:
    // Throws SpreadsheetError when the workbook cannot be started.
    ResultsWorkbook(std::string path, std::string sheetName, std::vector<ResultsColumn> columns,
                    ResultsWorkbookOptions options = {});
    ResultsWorkbook(const ResultsWorkbook&) = delete;
    ResultsWorkbook& operator=(const ResultsWorkbook&) = delete;
    ~ResultsWorkbook();

    // Cells past the last column are dropped. Throws SpreadsheetError.
    void addRow(const std::vector<SheetCell>& cells, bool failing);

    // Finishes the workbook and puts it on disk under its temporary name,
    // without putting it in place yet (files::AtomicOutputFile::complete).
    // Throws SpreadsheetError.
    void complete();
    // complete(), unless done, then the workbook takes the place of `path`.
    // Throws SpreadsheetError.
    void save();

    // The sheets begun so far, in order: more than one when the rows went
    // past a sheet.
    const std::vector<std::string>& sheetNames() const;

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
