#pragma once

#include "cli/BatchOptions.h"
#include "cli/ChartPictures.h"
#include "cli/CheckerMain.h"
#include "cli/LineReportFile.h"
#include "cli/OffscreenGui.h"
#include "cli/ReportDocuments.h"
#include "cli/SafeFileNames.h"
#include "cli/SchemePictures.h"

#include <optional>
#include <vector>

namespace cli {

// The files of flotation-check-files: the scheme pictures, the charts, the
// RTF and the PDF reports the options ask for, in their folders, with the offscreen Qt
// they need (made first, gone last). Throws what the makers throw (a
// pictures folder that is a file, a report template that cannot be read).
class RowFiles : public RowFileMakers {
public:
    RowFiles(const BatchOptions& options, char* programName);
    std::vector<welltable::RowFileMaker*> makers() override { return makers_; }
    std::vector<welltable::RowSink*> answeredSinks() override;
    // The template the reports are filled from, when reports are made.
    std::string reportTemplatePath() override;
    // The line's report (--line-report), of the rows as they were checked.
    void finish() override;

private:
    const BatchOptions options_;
    OffscreenGui gui_;
    std::optional<OutputFolder> schemeFolder_, chartFolder_, reportFolder_, pdfFolder_;
    std::optional<SchemePictures> schemes_;
    std::optional<ChartPictures> charts_;
    std::optional<RowReports> reports_;
    std::optional<ReportFiles> rtfFiles_, pdfFiles_;
    std::optional<LineReportFile> lineReport_;
    std::vector<welltable::RowFileMaker*> makers_;
};

}  // namespace cli
