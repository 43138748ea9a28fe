#pragma once

#include "report/filling/ReportInputs.h"
#include "report/rtf/DocumentParts.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QTextDocument;

// One report for a whole line of wells: a summary table of every well,
// then the report of each well on pages of its own.
namespace linereport {

inline const QString kLineReportTitle = QStringLiteral("Отчет по списку колодцев");

struct LineWell {
    QString name;
    // The summary table's texts of the well, one per header.
    QStringList summary;
    // The well fails the check or could not be computed: its row is marked.
    bool failing = false;
    // What the well's report is built from; none when it could not be computed.
    std::optional<ReportInputs> report;
    // Why the well has no report.
    QString problem;
    // The well has pages of its own: its report, or why it could not be
    // computed. A well the water does not reach has none; the summary says
    // so.
    bool ownPages = true;
};

struct LineReportContents {
    QString source;      // the list's file name, said under the title
    QString objectName;  // the project's object, said under the title and in each report
    // The summary table's columns after the number column: the name of each
    // and, in a header row of their own, the units (none where empty). The
    // table is set in the size and the column widths its texts need
    // (SummaryTableLayout.h), the same in every piece of a long table.
    QStringList headers;
    QStringList units;
    std::vector<LineWell> wells;
};

// Builds the line's report into `document` from the template at
// `templatePath`: the title, the object and the list's name, the counts,
// the summary table
// (failing rows filled light red, the header rows repeated on every page),
// and for each well that has pages of its own, from a new page, its name and
// its report exactly as the report window builds it for that well of the
// object, or the reason it has none. The document
// takes the template's default font and page margins. `progress` is told of
// the parts joined (the summary, then each well); false when it gave up,
// the document then holding the report so far. Throws
// reportdoc::TemplateError when the template cannot be loaded. A file of
// the report is written from LineReportParts.h, which holds no whole
// document.
bool buildLineReport(QTextDocument& document, const LineReportContents& contents,
                     const QString& templatePath, const rtf::Progress& progress = {});

}  // namespace linereport
