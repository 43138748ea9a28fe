#pragma once

#include "welltable/NetworkWells.h"
#include "welltable/RecordSource.h"

#include <string>
#include <vector>

namespace welltable {

// The wells of a storm or sewer model's input file (.inp): every junction
// of [JUNCTIONS] ("Name Elevation MaxDepth …") is a well whose bottom is
// its invert Elevation and whose rim is Elevation + MaxDepth, so H is
// MaxDepth. A MaxDepth of 0 leaves the depth to the pipes, which the file
// does not give: the row says so. Outfalls and storage units are no wells.
// Sections are named as the model's program names them: blanks inside the
// brackets and the case do not count ("[ Junctions ]"). Lengths are feet
// when [OPTIONS] FLOW_UNITS is CFS, GPM or MGD, metres otherwise. The file
// has no diameters: each well is the catalogue's first, said in its note.
// The encoding is found as for a text table; lines end with LF, CR LF or a
// CR alone. Throws TableError for a file that cannot be read, and for one
// in which no junction is found (the message names the sections it has).
class SwmmRecords : public RecordSource {
public:
    // Reads the whole model at `path` (a model file is small).
    explicit SwmmRecords(const std::string& path);

    bool next(TableRecord& record) override;
    void limitFields(size_t) override {}
    std::string notice() const override { return summaryText(summary_); }

    const NetworkSummary& summary() const { return summary_; }

private:
    std::vector<NetworkWell> wells_;
    size_t nextWell_ = 0;
    bool headerGiven_ = false;
    NetworkSummary summary_;
};

// The wells of a model's text (UTF-8): what SwmmRecords reads.
std::vector<NetworkWell> swmmWells(std::string_view model);

// The sections of a model's text as its headings write them, the first ten:
// "разделы файла: «[TITLE]», «[JUNCTION]»".
std::string swmmSections(std::string_view model);

}  // namespace welltable
