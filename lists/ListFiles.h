#pragma once

#include "lists/WellList.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lists {

// A file that cannot be read as a list at all: unreadable, empty, or with a
// header that cannot be used. The message names the file.
class ListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of a table of text cells, from whatever file it came from, with
// its number in that file and, when it could not be read as written, why.
struct SourceRow {
    long line = 0;
    std::vector<std::string> cells;
    std::optional<std::string> error;
};

// A list read from a table, and what is wrong with its rows: each message
// "«file»: строка N[, столбец «…»]: …". A row with a problem is kept as it
// stands, so that the user can mend it in the window.
struct ListReading {
    WellList list;
    std::vector<std::string> problems;
};

// A table of text cells, its first row the header, becomes a list. The
// header names each column once, by the batch checker's name or a Russian
// alias (cli/ColumnAliases.h); a column it leaves out is empty in every row,
// but H and H0, which take the window's initial texts. `place` starts every
// message as it stands ("«file.csv»", "«book.xlsx», лист «Лист1»"). Throws
// ListError for an empty, unknown or repeated column name.
ListReading listFromTable(const std::vector<SourceRow>& table, std::string_view place);

// The text of a table file in UTF-8: a UTF-8 byte order mark dropped, bytes
// that are not valid UTF-8 taken for windows-1251, as Russian Excel saves
// «CSV (разделители — запятые)».
std::string decodeTableText(std::string bytes);

// Reads a CSV list (UTF-8 with or without a byte order mark, or
// windows-1251). Fields are separated by `;`; a header without a `;` but
// with a `,` makes `,` the separator, and then a number with a decimal comma
// must be in quotes, as Excel writes it. Throws ListError.
ListReading readCsvList(const std::string& path);

// Reads a list from a sheet of an Excel workbook (.xlsx): the first sheet,
// or the one named `sheetName`. Its first row holding anything is the
// header; number cells are read as the texts a user would type for them,
// with the decimal comma. Messages name the book and the sheet, and the
// sheet's own row numbers. Throws ListError for a file that is no workbook,
// is protected, damaged or cut short, or has an unusable header.
ListReading readWorkbookList(const std::string& path, const std::string& sheetName = {});

// readWorkbookList for a path ending in ".xlsx", readCsvList otherwise.
ListReading readList(const std::string& path, const std::string& sheetName = {});

// The list as the batch checker's table: every column, `;`-separated, CR LF
// line ends and a UTF-8 byte order mark, so that Excel opens it as it is.
std::string csvListText(const WellList& list);

// Writes csvListText to `path` through a temporary file that replaces it
// only when complete. Throws std::runtime_error.
void writeCsvList(const WellList& list, const std::string& path);

// The sheet a list saved as a workbook is written to.
inline constexpr const char* kListSheetName = "Колодцы";

// The list as a workbook of one sheet in the batch checker's columns, the
// header frozen and filtered. A cell holding a number as the window shows
// it ("630", "1,5") becomes a number cell, any other a text cell, so the
// workbook reads back as the same texts. Written through a temporary file.
// Throws std::runtime_error.
void writeListWorkbook(const WellList& list, const std::string& path);

// writeListWorkbook for a path ending in ".xlsx", writeCsvList otherwise.
void writeList(const WellList& list, const std::string& path);

// The result table of every row, as `flotation-check --design` writes it
// (cli/ResultWriters.h), with a byte order mark. Throws std::runtime_error.
void writeResultsCsv(const WellList& list, const std::string& path);

// The same table as a formatted workbook (`flotation-check --design --out
// results.xlsx`): number cells, frozen header, a filter, failing rows
// filled light red; written through a temporary file. Throws
// std::runtime_error.
void writeResultsWorkbook(const WellList& list, const std::string& path);

// writeResultsWorkbook for a path ending in ".xlsx", writeResultsCsv otherwise.
void writeResults(const WellList& list, const std::string& path);

}  // namespace lists
