#pragma once

#include "welltable/RowOutcome.h"

#include <vector>

namespace welltable {

// Hands every row on to each of several sinks, in the order they were added.
class FanOutSink : public RowSink {
public:
    void add(RowSink& sink) { sinks_.push_back(&sink); }

    void begin(const ColumnLayout& layout) override
    {
        for (RowSink* sink : sinks_)
            sink->begin(layout);
    }
    void write(const RowOutcome& outcome) override
    {
        for (RowSink* sink : sinks_)
            sink->write(outcome);
    }

private:
    std::vector<RowSink*> sinks_;
};

}  // namespace welltable
