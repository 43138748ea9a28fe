#pragma once

#include <cstddef>
#include <string_view>

namespace cli {

struct CsvRecord;

// Where the batch checker's rows come from: a `;`-separated text
// (CsvRecordReader) or a sheet of a workbook (SheetRecordSource), one record
// at a time, the header first.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    // Fills `record` with the next record; false at the end of the input.
    virtual bool next(CsvRecord& record) = 0;
    // Keeps at most `limit` fields of each following record; the rest are
    // only counted in fieldCount.
    virtual void limitFields(size_t limit) = 0;
    // What goes before "строка N: " in a row's message to say where the row
    // is, such as "лист «Лист1», "; nothing for a text table.
    virtual std::string_view rowPlace() const { return {}; }
};

}  // namespace cli
