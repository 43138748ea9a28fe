#include "report/filling/RefillableReport.h"

#include "report/filling/ReportBuild.h"
#include "report/filling/ReportFilling.h"

namespace reportdoc {

RefillableReport::RefillableReport(const QString& templatePath)
{
    loadReportTemplate(document_, templatePath);
    document_.setUndoRedoEnabled(true);  // the fills are recorded from here on
}

void RefillableReport::restoreTemplate()
{
    while (document_.isUndoAvailable())
        document_.undo();
    // Turning the history off empties it and merges the pieces of text the
    // edits split; the document is the template again, as loaded.
    document_.setUndoRedoEnabled(false);
    document_.setUndoRedoEnabled(true);
}

const QTextDocument& RefillableReport::fill(const ReportInputs& source)
{
    restoreTemplate();
    fillReport(document_, source);
    return document_;
}

}  // namespace reportdoc
