#include "report/print/ReportFiles.h"

#include "files/AtomicOutputFile.h"
#include "files/FileNames.h"
#include "report/print/OutputFileDevice.h"
#include "report/print/PrintError.h"
#include "report/print/ReportPdf.h"
#include "report/rtf/RtfWriter.h"

#include <QBuffer>
#include <QTextDocument>

ReportFormat reportFormatOf(const std::string& path)
{
    return files::hasExtension(path, ".pdf") ? ReportFormat::Pdf : ReportFormat::Rtf;
}

QByteArray reportFileBytes(const QTextDocument& document, ReportFormat format, const TQRep& layout,
                           const ReportOutput& output)
{
    if (format == ReportFormat::Rtf)
        return rtf::writeDocument(document);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    writeReportPdf(layout, document, buffer, output);
    return pdf;
}

void writeReportFile(const QTextDocument& document, const std::string& path, const TQRep& layout,
                     const ReportOutput& output)
{
    const QByteArray bytes = reportFileBytes(document, reportFormatOf(path), layout, output);
    files::writeFileAtomically(path, {bytes.constData(), static_cast<size_t>(bytes.size())});
}

bool writeReportFile(rtf::DocumentParts& parts, const std::string& path, const TQRep& layout,
                     const ReportOutput& output, const rtf::Progress& progress)
{
    files::AtomicOutputFile file(path);
    OutputFileDevice device(file);
    bool complete = false;
    try {
        complete = reportFormatOf(path) == ReportFormat::Pdf
                       ? writeReportPdf(layout, parts, device, output, progress)
                       : rtf::writeDocumentParts(parts, device, progress);
    } catch (const PrintError&) {
        // A PDF that stopped because its file took no more: the file and why.
        device.throwIfFailed();
        throw;
    }
    device.throwIfFailed();
    device.close();
    if (!complete)
        return false;  // the temporary file goes with `file`
    file.commit();
    return true;
}
