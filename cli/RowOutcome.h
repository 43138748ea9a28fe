#pragma once

#include "FlotationCase.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// What became of one row of the batch: the record as the calculation left it
// and, unless the row was computed, the message the window would have shown.
struct RowOutcome {
    long line = 0;
    std::string_view name;
    const calc::FlotationCase& record;
    std::optional<std::string> error;

    bool computed() const { return !error.has_value(); }
};

// Receives every row's outcome in input order: the result table, and the
// files made per computed row.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void write(const RowOutcome& outcome) = 0;
};

}  // namespace cli
