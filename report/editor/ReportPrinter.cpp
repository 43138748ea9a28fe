#include "report/editor/ReportPrinter.h"

#include "report/print/PrintError.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/TQRep.h"
#include "ui/ScreenFit.h"

#include <QPrintPreviewDialog>
#include <QProgressDialog>

namespace {

// The preview's size where the screen has room: a page at a readable zoom.
// Qt centres it over the report window and keeps it on the screen.
constexpr QSize kPreviewSize{660, 666};

[[noreturn]] void throwPrinterFailure(const QPrinter& printer)
{
    const QString name = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                         : printer.printerName();
    throw PrintError(QStringLiteral("Не удалось напечатать отчет на «%1»: принтер сообщил об "
                                    "ошибке.")
                         .arg(name)
                         .toStdString());
}

}  // namespace

ReportPrinter::ReportPrinter(const TQRep& layout, QWidget* dialogParent)
    : layout_(layout), dialogParent_(dialogParent)
{
    printer_.setPageLayout(reportpage::pageLayout());
    printer_.setCopyCount(1);
    printer_.setDuplex(QPrinter::DuplexNone);
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setPaperSource(QPrinter::Auto);
    // A PDF file the printer writes is an archival one, as every PDF of the
    // program. Set once, here: a printer changes its engine for it, which it
    // must not do while a preview paints on it. A print system's job is
    // made by the system's own engine and is not touched.
    printer_.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
}

bool ReportPrinter::hasUsablePrinter() const
{
    // Without a print system Qt falls back to PDF output, which needs a file
    // chosen by the user (in the preview's print dialog).
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        return !printer_.outputFileName().isEmpty();
    return printer_.isValid() && !printer_.printerName().isEmpty();
}

void ReportPrinter::describeFile(const ReportOutput& output)
{
    // The title is the print job's name as well: a report without one keeps
    // the job's name empty, as it always was. Qt's printer writes the title
    // and the creator into a PDF's packet; it has no author or subject to
    // give.
    printer_.setDocName(output.metadata.title);
    printer_.setCreator(reportpage::kPdfCreator);
}

void ReportPrinter::print(const QTextDocument& document, const ReportOutput& output)
{
    if (!hasUsablePrinter())
        throw PrintError(
            QStringLiteral("Отчет не напечатан: принтер не найден. Принтер или печать в файл "
                           "PDF можно выбрать в окне «Предварительный просмотр» (кнопка "
                           "печати).")
                .toStdString());
    describeFile(output);

    QProgressDialog progress(QStringLiteral("Подготовка отчета к печати…"),
                             QStringLiteral("Отмена"), 0, 0, dialogParent_);
    progress.setWindowTitle(QStringLiteral("Печать"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setValue(0);

    const auto pageSent = [&](int sent, int count) {
        progress.setMaximum(count);
        progress.setLabelText(QStringLiteral("Отправлено на принтер страниц: %1 из %2")
                                  .arg(sent)
                                  .arg(count));
        progress.setValue(sent);
        if (!progress.wasCanceled())
            return true;
        printer_.abort();
        return false;
    };
    const TQRep::Outcome outcome = layout_.print(document, printer_, pageSent, output.decoration);
    if (outcome == TQRep::Outcome::Failed || printer_.printerState() == QPrinter::Error)
        throwPrinterFailure(printer_);
}

std::unique_ptr<QPrintPreviewDialog> ReportPrinter::createPreview(const QTextDocument& document,
                                                                  const ReportOutput& output)
{
    describeFile(output);
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer_, dialogParent_);
    dialog->setWindowTitle(QStringLiteral("Предварительный просмотр"));
    dialog->resize(kPreviewSize);
    ui::fitToScreenWhenShown(*dialog);
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [this, &document, output](QPrinter* printer) {
                         // The preview paints on its own engine; printing
                         // from the preview paints on the printer itself.
                         if (layout_.print(document, *printer, {}, output.decoration) ==
                             TQRep::Outcome::Failed)
                             throwPrinterFailure(*printer);
                     });
    return dialog;
}

void ReportPrinter::preview(const QTextDocument& document, const ReportOutput& output)
{
    createPreview(document, output)->exec();
}
