#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace welltable {

struct TableRecord;

// Where a table's rows come from, one record at a time, the header first:
// a text table (CsvRecordReader) or a sheet of a workbook
// (SheetRecordSource), or the wells of a network file (LandXmlRecords,
// SwmmRecords). TableFiles.h opens the right one for a file.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    // Fills `record` with the next record; false at the end of the input.
    virtual bool next(TableRecord& record) = 0;
    // Keeps at most `limit` fields of each following record; the rest are
    // only counted in fieldCount.
    virtual void limitFields(size_t limit) = 0;
    // What goes before "строка N: " in a row's message to say where the row
    // is, such as "лист «Лист1», "; nothing for a text table.
    virtual std::string_view rowPlace() const { return {}; }
    // The sheet the rows are read from; nothing for a text table.
    virtual std::string_view sheetName() const { return {}; }
    // True when reading stopped on an input error rather than the end.
    virtual bool failed() const { return false; }
    // What the source says of the file besides its rows once they are read,
    // such as what a network file held and skipped; nothing for a table.
    virtual std::string notice() const { return {}; }
};

}  // namespace welltable
