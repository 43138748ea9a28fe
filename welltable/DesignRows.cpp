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
    design::DesignAnalysis analysis;
    if (outcome.computed() && outcome.inputs) {
        analysis = designAnswersOf(outcome.inputs->texts, ballastDensity_);
        withAnswers.design = &analysis;
    } else {
        withAnswers.design = &noAnswer_;
    }
    next_.write(withAnswers);
}

}  // namespace welltable
