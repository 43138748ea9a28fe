#pragma once

#include "report/filling/RefillableReport.h"
#include "report/line/LineReport.h"
#include "report/line/SummaryTableLayout.h"
#include "report/rtf/DocumentInfo.h"
#include "report/rtf/DocumentParts.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace linereport {

// The line's report in parts (rtf::DocumentParts), made as a writer asks
// for them, so that a report of thousands of wells is never held whole:
// part 0 is the title, the summary table and its legend, the table made
// piece by piece on request; each later part is the name and report (or
// why it has none) of one well that has pages of its own. Every part has
// the template's default font and page margins and the document information
// given it. The contents must outlive the parts.
class LineReportParts final : public rtf::DocumentParts {
public:
    // Throws reportdoc::TemplateError when the template cannot be loaded.
    LineReportParts(const LineReportContents& contents, const QString& templatePath);

    std::size_t partCount() const override { return 1 + wellsWithPages_.size(); }
    const QTextDocument& part(std::size_t index) override;
    int tableRows(std::size_t index) const override;
    const QTextDocument& piece(std::size_t index, int first, int count) override;

    // What the report's file says about itself (rtf::DocumentInfo).
    void setDocumentInfo(const rtf::DocumentInfo& info) { info_ = info; }

private:
    void startPart();
    void makeSummary(int first, int count);
    void makeWell(const LineWell& well);

    const LineReportContents& contents_;
    // The wells of the later parts, by their places in the contents.
    std::vector<std::size_t> wellsWithPages_;
    reportdoc::RefillableReport report_;
    QTextCharFormat body_;  // the report's body text
    SummaryTableLayout table_;
    rtf::DocumentInfo info_;
    QTextDocument part_;
};

}  // namespace linereport
