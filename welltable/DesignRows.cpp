#include "welltable/DesignRows.h"

#include "welltable/ColumnLayout.h"
#include "welltable/WellRow.h"

namespace welltable {

DesignAnalysingSink::DesignAnalysingSink(RowSink& next, double ballastDensity)
    : next_(next), ballastDensity_(ballastDensity)
{
}

void DesignAnalysingSink::begin(const ColumnLayout& layout) { next_.begin(layout); }

void DesignAnalysingSink::write(const RowOutcome& outcome)
{
    RowOutcome withAnswers = outcome;
    withAnswers.design = &noAnswer_;
    design::DesignAnalysis analysis;
    // A row not computed may still have answers: one whose check cannot be
    // computed at its own level alone is a well all the same.
    if (outcome.inputs && outcome.state() != RowState::WaterBelowBottom) {
        analysis = designAnswersOf(outcome.inputs->texts, ballastDensity_);
        if (analysis.accepted)
            withAnswers.design = &analysis;
    }
    next_.write(withAnswers);
}

}  // namespace welltable
