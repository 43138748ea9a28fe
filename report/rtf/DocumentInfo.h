#pragma once

#include <QString>

class QTextDocument;

namespace rtf {

// What a document says about itself in the information group of its RTF
// file (\info: \title, \subject, \author, \company), which word processors
// show among a file's properties. Kept beside the document like its page
// margins (PageMargins.h), so that neither an edit nor clearing the text
// changes it: the reader records what the file holds, the writer writes the
// group when anything is set.
struct DocumentInfo {
    QString title;
    QString subject;
    QString author;
    QString company;

    bool operator==(const DocumentInfo&) const = default;
    bool isEmpty() const { return *this == DocumentInfo{}; }
};

DocumentInfo documentInfo(const QTextDocument& document);
void setDocumentInfo(QTextDocument& document, const DocumentInfo& info);

}  // namespace rtf
