#pragma once

#include "report/print/ReportOutput.h"
#include "report/rtf/DocumentParts.h"

class QIODevice;
class QString;
class QTextDocument;
class TQRep;

// Writes `document` as a PDF/A-1b file with the report's page layout (A4
// portrait, 10 mm margins) and `output`'s decoration and metadata. The file
// appears only when it is complete: an existing file at `filePath` is either
// replaced whole or left as it was. Needs a QGuiApplication, no widgets.
// Throws PrintError, with a message that names the file, when it cannot be
// written.
void writeReportPdf(const TQRep& layout, const QTextDocument& document, const QString& filePath,
                    const ReportOutput& output = {});

// The same PDF written to an open device; throws PrintError when the pages
// cannot be made.
void writeReportPdf(const TQRep& layout, const QTextDocument& document, QIODevice& device,
                    const ReportOutput& output = {});

// The PDF of a document in parts (rtf::DocumentParts), written to an open
// device page by page as the parts are laid out, whatever their number.
// `progress` is told of the parts laid out (TQRep::Run); false when it gave
// the file up, the device then holding part of a PDF. Throws PrintError when
// the pages cannot be made.
bool writeReportPdf(const TQRep& layout, rtf::DocumentParts& parts, QIODevice& device,
                    const ReportOutput& output = {}, const rtf::Progress& progress = {});
