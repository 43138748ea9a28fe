#include "report/print/ReportPdf.h"

#include "report/print/PrintError.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/TQRep.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

namespace {

[[noreturn]] void fail(const char* what, const QString& filePath, const QString& reason)
{
    throw PrintError(QString::fromUtf8(what)
                         .arg(QDir::toNativeSeparators(filePath), reason)
                         .toStdString());
}

}  // namespace

void writeReportPdf(const TQRep& layout, const QTextDocument& document, const QString& filePath,
                    const ReportOutput& output)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        fail("Не удалось создать файл «%1»: %2", filePath, file.errorString());

    try {
        writeReportPdf(layout, document, file, output);
    } catch (const PrintError&) {
        fail("Не удалось записать отчет в файл «%1»: %2", filePath,
             QStringLiteral("ошибка при создании PDF"));
    }
    if (!file.commit())
        fail("Не удалось записать файл «%1»: %2", filePath, file.errorString());
}

void writeReportPdf(const TQRep& layout, const QTextDocument& document, QIODevice& device,
                    const ReportOutput& output)
{
    QPdfWriter writer(&device);
    writer.setPageLayout(reportpage::pageLayout());
    const ReportPages pages = layout.prepare(document, writer, output.decoration);
    reportpage::preparePdfA(writer, output.metadata);
    if (layout.printPages(pages, writer) != TQRep::Outcome::Printed)
        throw PrintError("Не удалось создать PDF отчета");
}
