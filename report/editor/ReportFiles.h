#pragma once

#include <QString>

#include <stdexcept>

class QTextDocument;

namespace reporteditor {

// A report document that could not be read or written; the message names
// the file and says why, in Russian.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the document as RTF, whatever the file's name. The file is replaced
// only once the whole new content is written, so a failed save leaves the
// old file as it was.
void saveReportFile(const QTextDocument& document, const QString& path);

// Loads a user's file into the document: as RTF when it is RTF, otherwise as
// plain text (UTF-8, or Windows-1251 when it is not valid UTF-8). On failure
// the document is left as it was.
void openReportFile(const QString& path, QTextDocument& document);

}  // namespace reporteditor
