#pragma once

#include "calc/FlotationCase.h"
#include "welltable/RowState.h"

#include <optional>
#include <string>
#include <string_view>

namespace design {
struct DesignAnalysis;
}

namespace welltable {

class ColumnLayout;
struct RowInputs;
struct TableRecord;

// What became of one row of a table: the record as the calculation left it
// and, unless the row was computed, the message the window would have shown,
// prefixed with the line and, for a bad value, the column.
struct RowOutcome {
    long line = 0;
    std::string_view name;
    const calc::FlotationCase& record;
    const RowInputs* inputs = nullptr;  // nothing when the row could not be read
    // Unless the row was computed: the message, starting with "строка N: ",
    // and the column at fault, when one is. A well whose water lies below its
    // bottom is not computed either, but no error (state()).
    std::optional<std::string> error;
    std::optional<std::string_view> column;
    // The design answers, when they were asked for (DesignRows.h).
    const design::DesignAnalysis* design = nullptr;
    // The row as the table holds it, and the table's columns: where the
    // result tables that carry each well's inputs read them from.
    const TableRecord* source = nullptr;
    const ColumnLayout* layout = nullptr;

    bool computed() const { return !error.has_value(); }
    RowState state() const { return rowState(computed(), record); }
};

// Makes a file of its own for each computed row, such as the well's
// picture, before the row's outcome is written. A file that cannot be made
// fails the row: its message becomes the row's error.
class RowFileMaker {
public:
    virtual ~RowFileMaker() = default;
    // Called once the header has been read, before the first row: makes the
    // folder the files go to, so that a run stopped by its header leaves no
    // empty folder behind. Throws FileWriteError.
    virtual void begin() = 0;
    // The message when the file could not be made, nothing when it was.
    virtual std::optional<std::string> make(const RowOutcome& outcome) = 0;
};

// Receives every row's outcome in input order: the result table.
class RowSink {
public:
    virtual ~RowSink() = default;
    // Called once the table's header has been read, before the first row.
    virtual void begin(const ColumnLayout& layout) { (void)layout; }
    virtual void write(const RowOutcome& outcome) = 0;
};

}  // namespace welltable
