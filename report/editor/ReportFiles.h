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

// The name the save dialog offers for a report of the well `wellName`:
// the well's name as a file name («К-1.rtf»), with every character that a
// file name may not hold on Linux or Windows as «_»; «Отчет.rtf» for a report
// of no well.
QString proposedReportFileName(const QString& wellName);

// Loads a user's file into the document: as RTF when it is RTF, otherwise as
// plain text (UTF-8, or Windows-1251 when it is not valid UTF-8). On failure
// the document is left as it was.
void openReportFile(const QString& path, QTextDocument& document);

}  // namespace reporteditor
