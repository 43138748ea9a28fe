#pragma once

#include "report/print/ReportOutput.h"
#include "report/rtf/DocumentParts.h"

#include <QByteArray>

#include <string>

class QTextDocument;
class TQRep;

// A report as the bytes of a file of its own: RTF as the report window saves
// it, or PDF laid out as the program prints it. The one way every report
// file is made, one well's or a line's.
enum class ReportFormat { Rtf, Pdf };

// PDF for a path ending in ".pdf" (any case), RTF otherwise.
ReportFormat reportFormatOf(const std::string& path);

// `output` decorates the PDF's pages and describes the file. Needs a
// QGuiApplication. Throws PrintError when the PDF pages cannot be made.
QByteArray reportFileBytes(const QTextDocument& document, ReportFormat format, const TQRep& layout,
                           const ReportOutput& output = {});

// Writes the report to `path` in the format of its extension, through a
// temporary file that replaces `path` only when complete. Throws
// std::runtime_error (PrintError too).
void writeReportFile(const QTextDocument& document, const std::string& path, const TQRep& layout,
                     const ReportOutput& output = {});

// The same of a document in parts (rtf::DocumentParts), of any length: the
// file is written as its parts are made, one at a time. `progress` is told
// of the parts made, twice each (TQRep::Run); when it gives up, `path` is
// left as it was and the result is false. Throws as the one above.
bool writeReportFile(rtf::DocumentParts& parts, const std::string& path, const TQRep& layout,
                     const ReportOutput& output = {}, const rtf::Progress& progress = {});
