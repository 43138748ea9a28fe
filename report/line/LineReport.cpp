#include "report/line/LineReport.h"

#include "report/line/LineReportParts.h"

namespace linereport {

bool buildLineReport(QTextDocument& document, const LineReportContents& contents,
                     const QString& templatePath, const rtf::Progress& progress)
{
    LineReportParts parts(contents, templatePath);
    return rtf::joinParts(parts, document, progress);
}

}  // namespace linereport
