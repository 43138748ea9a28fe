#pragma once

class QIODevice;
class QString;
class QTextDocument;
class TQRep;

// Writes `document` as a PDF file with the report's page layout (A4 portrait,
// 10 mm margins). The file appears only when it is complete: an existing file
// at `filePath` is either replaced whole or left as it was. Needs a
// QGuiApplication, no widgets. Throws PrintError, with a message that names
// the file, when it cannot be written.
void writeReportPdf(const TQRep& layout, const QTextDocument& document, const QString& filePath);

// The same PDF written to an open device; throws PrintError when the pages
// cannot be made.
void writeReportPdf(const TQRep& layout, const QTextDocument& document, QIODevice& device);
