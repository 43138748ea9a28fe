#pragma once

#include "report/filling/ReportInputs.h"
#include "report/rtf/DocumentInfo.h"

#include <QString>
#include <QTextDocument>

namespace reportdoc {

// One report document filled for case after case from a template read
// once. The template is parsed into the document when the object is made;
// each fill first takes the previous fill back through the document's undo
// history and then fills anew. Taking back an edit restores the text and
// the formats by their places in the document's own format table, so
// neither a parse nor a copy of the template (which would register every
// format of it with Qt again) is paid per report, and a report costs what
// its fill costs. The document equals the one buildReport makes.
class RefillableReport {
public:
    // Throws TemplateError when the template cannot be loaded.
    explicit RefillableReport(const QString& templatePath);
    RefillableReport(const RefillableReport&) = delete;
    RefillableReport& operator=(const RefillableReport&) = delete;

    // The report of `source`, valid until the next fill.
    const QTextDocument& fill(const ReportInputs& source);

    // The last report filled, or the template before the first fill.
    const QTextDocument& document() const { return document_; }

    // What the document says about itself (DocumentInfo.h), for the fills
    // from now on.
    void setDocumentInfo(const rtf::DocumentInfo& info) { rtf::setDocumentInfo(document_, info); }

private:
    void restoreTemplate();

    QTextDocument document_;
};

}  // namespace reportdoc
