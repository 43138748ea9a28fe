#include "report/print/ReportFiles.h"

#include "files/AtomicOutputFile.h"
#include "files/FileNames.h"
#include "report/print/ReportPdf.h"
#include "report/rtf/RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QTextDocument>

#include <stdexcept>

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
    const auto failure = [&path](const QFile& device) {
        return std::runtime_error(files::writeFailure(path, device.errorString().toStdString()));
    };
    QFile device;
    if (!device.open(file.stream(), QIODevice::WriteOnly))
        throw failure(device);
    const bool complete = reportFormatOf(path) == ReportFormat::Pdf
                              ? writeReportPdf(layout, parts, device, output, progress)
                              : rtf::writeDocumentParts(parts, device, progress);
    if (!device.flush() || device.error() != QFileDevice::NoError)
        throw failure(device);
    device.close();
    if (!complete)
        return false;  // the temporary file goes with `file`
    file.commit();
    return true;
}
