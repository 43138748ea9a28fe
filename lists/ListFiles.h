#pragma once

#include "lists/WellList.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace lists {

// A file that cannot be read as a list at all: unreadable, empty, or with a
// header that cannot be used. The message names the file.
class ListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A list read from a table, and what is wrong with its rows: each message
// "«file»[, лист «…»]: строка N[, столбец «…»]: …", the line and the column
// as the file has them. A row with a problem is kept as it stands, so that
// the user can mend it in the window.
struct ListReading {
    WellList list;
    std::vector<std::string> problems;
    // What a network file held: "сетей: 2, колодцев: 14, …"; empty for a table.
    std::string notice;
};

// Reads the list at `path` as every door reads a table
// (welltable/TableFiles.h): a sheet of an Excel workbook (the first, or the
// one named `sheetName`), or a text table in any encoding and separator
// Excel writes. Each row is read and checked as the batch checker does it;
// a column the header leaves out is empty in every row, but H and H0, which
// take the window's initial texts. A network file (LandXML, SWMM) reads as
// its wells. A `groundwaterElevation` is the line's: each row without its
// own z_gw or H0 keeps it as its z_gw. Throws ListError.
ListReading readList(const std::string& path, const std::string& sheetName = {},
                     const std::string& groundwaterElevation = {});

// The list as a text table in the columns it was read with (their names and
// order), then those it gained, named in Russian: `;`-separated, CR LF line
// ends and a UTF-8 byte order mark, so that Excel opens it as it is and
// `flotation-check` reads it.
std::string csvListText(const WellList& list);

// Writes csvListText to `path` through a temporary file that replaces it
// only when complete. Throws std::runtime_error.
void writeCsvList(const WellList& list, const std::string& path);

// The sheet a list saved as a workbook is written to.
inline constexpr const char* kListSheetName = "Колодцы";

// The list as a workbook of one sheet in the same columns, the header frozen
// and filtered. A cell holding a number as the window shows it ("630",
// "1,5") becomes a number cell, any other a text cell, so the workbook reads
// back as the same texts. Written through a temporary file. Throws
// std::runtime_error.
void writeListWorkbook(const WellList& list, const std::string& path);

// writeListWorkbook for a path ending in ".xlsx", writeCsvList otherwise.
void writeList(const WellList& list, const std::string& path);

// The rows of the list with the results the window found for them, in list
// order, each named by its place in a saved file (the header is line 1).
std::vector<welltable::CheckedRow> checkedRows(const WellList& list,
                                               const std::vector<welltable::RowResult>& results);

}  // namespace lists
