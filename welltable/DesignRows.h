#pragma once

#include "welltable/RowOutcome.h"
#include "design/DesignAnalysis.h"

namespace welltable {

// Finds the design answers of every row and hands the row on to `next` with
// them. A row whose inputs were refused gets the answers of refused inputs;
// one whose check cannot be computed at its own level alone gets its own.
// Only a check with --design has one, so a plain check does none of this.
class DesignAnalysingSink : public RowSink {
public:
    DesignAnalysingSink(RowSink& next, double ballastDensity);
    void begin(const ColumnLayout& layout) override;
    void write(const RowOutcome& outcome) override;

private:
    RowSink& next_;
    double ballastDensity_;
    design::DesignAnalysis noAnswer_;
};

}  // namespace welltable
