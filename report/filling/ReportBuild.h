#pragma once

#include "report/filling/ReportInputs.h"

#include <QString>

#include <stdexcept>

class QTextDocument;

namespace reportdoc {

class ParsedTemplate;

// The file name of the report template, found like every data file of the
// program (see DataFiles.h).
inline constexpr auto kTemplateFileName = "mettext.rtf";

// What a report template may hold. The shipped template is some 20 KB of
// under 200 paragraphs in a handful of fonts. A template is read for every
// report the window builds and kept for the whole run of the batch checker,
// and copying and filling a document costs time in its paragraphs and, with
// Qt's format table, more than linear time in its distinct fonts; a file far
// beyond any report (a long document saved under the template's name, a
// damaged or hostile file) would slow every report down. Such a file is
// refused, its limit named, while a template a hundred times the real one
// still loads.
inline constexpr qint64 kMaxTemplateBytes = 16 * 1024 * 1024;
inline constexpr qsizetype kMaxTemplateParagraphs = 100'000;
inline constexpr qsizetype kMaxTemplateFonts = 1'000;

// The report template could not be found, read or understood. The message
// names the file and the reason, in Russian.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replaces the content of `document` with the template at `templatePath`,
// held to the limits above and refused when it is cut short (its last group
// not closed: a file written only in part). On a TemplateError the document
// is left empty.
void loadReportTemplate(QTextDocument& document, const QString& templatePath);

// Builds the report of `source` into `document`: empties it, loads the
// template at `templatePath` and fills it. On a TemplateError the document
// is left empty. Building is not an edit: the document's undo history is
// empty afterwards.
void buildReport(QTextDocument& document, const ReportInputs& source, const QString& templatePath);

// The same from a template loaded once (see ReportTemplateCache.h): the
// document is the one building from the file gives, and the file is neither
// read nor parsed again.
void buildReport(QTextDocument& document, const ReportInputs& source,
                 const ParsedTemplate& parsedTemplate);

// Where the template of the running program is; throws TemplateError naming
// the places searched when there is none.
QString findReportTemplate();

}  // namespace reportdoc
