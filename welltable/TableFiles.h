#pragma once

#include "welltable/RecordSource.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace welltable {

// A table file that cannot be read at all: missing, a folder, unreadable,
// not a workbook, damaged, protected, without such a sheet. The message names the
// file (and the sheet).
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True for a path that names an Excel workbook (.xlsx, any case).
bool isWorkbookPath(const std::string& path);

// True for the network files: LandXML (.xml, .landxml) and a SWMM model
// (.inp), any case.
bool isLandXmlPath(const std::string& path);
bool isSwmmPath(const std::string& path);
bool isNetworkPath(const std::string& path);

// The rows of the table at `path`, read by the reader of its format: the
// sheet `sheetName` (empty: the first) of an Excel workbook, the wells of a
// network file (LandXmlRecords.h, SwmmRecords.h), or else a text
// table in any encoding and separator CsvRecordReader takes. An empty path
// or "-" is standard input, read as a text table. Every door reads its wells
// through this, so a file reads alike in the window, the batch checker and
// the line's report. Throws TableError.
std::unique_ptr<RecordSource> openTable(const std::string& path, const std::string& sheetName = {});

// True for the path of standard input: empty or "-".
bool isStandardInput(const std::string& path);

}  // namespace welltable
