/*
 * Passes each row on to the next sink as a copy with a design analysis attached.
 */
#include "cli/DesignRows.h"

#include "cli/BatchColumns.h"

namespace cli {

DesignAnalysingSink::DesignAnalysingSink(RowSink& next, double ballastDensity) : next_(next)
{
    options_.ballastDensity = ballastDensity;
    options_.chart = false;  // a table has no use for the chart's points
}

void DesignAnalysingSink::write(const RowOutcome& outcome)
{
    RowOutcome withAnswers = outcome;
    design::DesignAnalysis analysis;
    if (outcome.computed() && outcome.inputs) {
        analysis = design::analyseDesign(outcome.inputs->texts, options_);
        withAnswers.design = &analysis;
    } else {
        // Uncomputed rows or rows without inputs still get a non-null design.
        withAnswers.design = &noAnswer_;
    }
    // The design pointer may refer to the local analysis, so it must not be kept after this call.
    next_.write(withAnswers);
}

}  // namespace cli
