#pragma once

#include "report/filling/ReportInputs.h"

#include <QString>

#include <stdexcept>

class QTextDocument;

namespace reportdoc {

// The file name of the report template, found like every data file of the
// program (see DataFiles.h).
inline constexpr auto kTemplateFileName = "mettext.rtf";

// The report template could not be found, read or understood. The message
// names the file and the reason, in Russian.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replaces the content of `document` with the template at `templatePath`.
// On a TemplateError the document is left empty.
void loadReportTemplate(QTextDocument& document, const QString& templatePath);

// Builds the report of `source` into `document`: empties it, loads the
// template at `templatePath` and fills it. On a TemplateError the document
// is left empty. Building is not an edit: the document's undo history is
// empty afterwards.
void buildReport(QTextDocument& document, const ReportInputs& source, const QString& templatePath);

// Where the template of the running program is; throws TemplateError naming
// the places searched when there is none.
QString findReportTemplate();

}  // namespace reportdoc
