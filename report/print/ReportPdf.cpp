#include "report/print/ReportPdf.h"

#include "files/AtomicOutputFile.h"
#include "report/print/OutputFileDevice.h"
#include "report/print/PdfDocumentInfo.h"
#include "report/print/PrintError.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/TQRep.h"

#include <QDir>
#include <QPdfWriter>
#include <QString>

#include <optional>

namespace {

[[noreturn]] void fail(const char* what, const QString& filePath, const QString& reason)
{
    throw PrintError(QString::fromUtf8(what)
                         .arg(QDir::toNativeSeparators(filePath), reason)
                         .toStdString());
}

// The PDF of what `print` sends to the writer it is given, with `output`'s
// decoration and metadata; false when the run was given up.
template <typename Print>
bool writePdf(QIODevice& device, const ReportOutput& output, const rtf::Progress& progress,
              const Print& print)
{
    reportpage::PdfRecorder recorder(device);
    TQRep::Outcome outcome = TQRep::Outcome::Failed;
    {
        QPdfWriter writer(&recorder);
        writer.setPageLayout(reportpage::pageLayout());
        TQRep::Run run;
        run.decoration = output.decoration;
        run.progress = progress;
        run.beforePainting = [&] { reportpage::preparePdfA(writer, output.metadata); };
        outcome = print(writer, run);
    }
    switch (outcome) {
    case TQRep::Outcome::Printed:
        break;
    case TQRep::Outcome::Cancelled:
        return false;
    default:
        throw PrintError("Не удалось создать PDF отчета");
    }
    // The author and the subject in the document information, where
    // viewers look for them; the XMP packet says them already.
    const QByteArray update = reportpage::documentInfoUpdate(recorder.ends(), output.metadata,
                                                             reportpage::XmpPacket::Kept);
    if (device.write(update) != update.size())
        throw PrintError("Не удалось создать PDF отчета");
    return true;
}

}  // namespace

void writeReportPdf(const TQRep& layout, const QTextDocument& document, const QString& filePath,
                    const ReportOutput& output)
{
    std::optional<files::AtomicOutputFile> file;
    try {
        file.emplace(filePath.toStdString());
    } catch (const files::WriteError& e) {
        fail("Не удалось создать файл «%1»: %2", filePath, QString::fromStdString(e.reason()));
    }
    try {
        OutputFileDevice device(*file);
        try {
            writeReportPdf(layout, document, device, output);
        } catch (const PrintError&) {
            device.throwIfFailed();
            fail("Не удалось записать отчет в файл «%1»: %2", filePath,
                 QStringLiteral("ошибка при создании PDF"));
        }
        device.throwIfFailed();
        file->commit();
    } catch (const files::WriteError& e) {
        fail("Не удалось записать файл «%1»: %2", filePath, QString::fromStdString(e.reason()));
    }
}

void writeReportPdf(const TQRep& layout, const QTextDocument& document, QIODevice& device,
                    const ReportOutput& output)
{
    writePdf(device, output, {}, [&](QPdfWriter& writer, const TQRep::Run& run) {
        return layout.print(document, writer, run);
    });
}

bool writeReportPdf(const TQRep& layout, rtf::DocumentParts& parts, QIODevice& device,
                    const ReportOutput& output, const rtf::Progress& progress)
{
    return writePdf(device, output, progress, [&](QPdfWriter& writer, const TQRep::Run& run) {
        return layout.print(parts, writer, run);
    });
}
