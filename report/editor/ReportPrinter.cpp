#include "report/editor/ReportPrinter.h"

#include "report/print/PdfDocumentInfo.h"
#include "report/print/PrintError.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/TQRep.h"
#include "ui/ScreenFit.h"

#include <QLayout>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QToolBar>

#include <algorithm>

namespace {

// The preview's size where the screen has room: a page at a readable zoom,
// wider where its tool bar needs it. It is centred over the report window
// and kept on the screen.
constexpr QSize kPreviewSize{660, 666};

QSize previewSize(const QPrintPreviewDialog& dialog)
{
    int width = kPreviewSize.width();
    // Every command of the tool bar in sight, none behind its »» menu.
    if (const auto* bar = dialog.findChild<QToolBar*>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        width = std::max(width, bar->sizeHint().width() + margins.left() + margins.right());
    }
    return {width, kPreviewSize.height()};
}

// The printer's margins narrowed to `drawnFromMm` for as long as this
// lives, as far as the printer can print; then the page setup's own, unless
// the user has set others meanwhile.
class NarrowedMargins : public QObject {
public:
    NarrowedMargins(QPrinter& printer, const std::optional<QMarginsF>& drawnFromMm,
                    QObject* owner = nullptr)
        : QObject(owner), printer_(printer)
    {
        if (!drawnFromMm)
            return;
        const QPageLayout layout = printer.pageLayout();
        const QMarginsF current = layout.margins(QPageLayout::Millimeter);
        QPageLayout least = layout;
        least.setUnits(QPageLayout::Millimeter);
        const QMarginsF minimum = least.minimumMargins();
        const auto side = [](qreal now, qreal drawn, qreal printable) {
            return std::max(std::min(now, drawn), printable);
        };
        const QMarginsF narrowed(side(current.left(), drawnFromMm->left(), minimum.left()),
                                 side(current.top(), drawnFromMm->top(), minimum.top()),
                                 side(current.right(), drawnFromMm->right(), minimum.right()),
                                 side(current.bottom(), drawnFromMm->bottom(), minimum.bottom()));
        if (narrowed == current || !printer.setPageMargins(narrowed, QPageLayout::Millimeter))
            return;
        own_ = current;
        narrowed_ = printer.pageLayout().margins(QPageLayout::Millimeter);
    }
    ~NarrowedMargins() override
    {
        if (own_ && printer_.pageLayout().margins(QPageLayout::Millimeter) == narrowed_)
            printer_.setPageMargins(*own_, QPageLayout::Millimeter);
    }
    NarrowedMargins(const NarrowedMargins&) = delete;
    NarrowedMargins& operator=(const NarrowedMargins&) = delete;

private:
    QPrinter& printer_;
    std::optional<QMarginsF> own_;  // the page setup's margins, while narrowed
    QMarginsF narrowed_;
};

[[noreturn]] void throwPrinterFailure(const QPrinter& printer)
{
    const QString name = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                         : printer.printerName();
    throw PrintError(QStringLiteral("Не удалось напечатать отчет на «%1»: принтер сообщил об "
                                    "ошибке.")
                         .arg(name)
                         .toStdString());
}

// A print to a PDF file gets the author and the subject Qt's printer has
// no place for, appended once the file is complete. The preview paints on
// an engine of its own and writes no file.
void describePrintedPdfFile(QPrinter& printer, const ReportOutput& output)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty() ||
        printer.paintEngine()->type() != QPaintEngine::Pdf)
        return;
    reportpage::describePdfFile(printer.outputFileName(), output.metadata);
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

void ReportPrinter::print(const QTextDocument& document, const ReportOutput& output,
                          std::optional<QMarginsF> drawnFromMm)
{
    if (!hasUsablePrinter())
        throw PrintError(
            QStringLiteral("Отчет не напечатан: принтер не найден. Принтер или печать в файл "
                           "PDF можно выбрать в окне «Предварительный просмотр» (кнопка "
                           "печати).")
                .toStdString());
    describeFile(output);
    const NarrowedMargins margins(printer_, drawnFromMm);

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
    if (outcome == TQRep::Outcome::Printed)
        describePrintedPdfFile(printer_, output);
}

std::unique_ptr<QPrintPreviewDialog> ReportPrinter::createPreview(
    const QTextDocument& document, const ReportOutput& output, std::optional<QMarginsF> drawnFromMm)
{
    describeFile(output);
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer_, dialogParent_);
    new NarrowedMargins(printer_, drawnFromMm, dialog.get());
    dialog->setWindowTitle(QStringLiteral("Предварительный просмотр"));
    dialog->resize(previewSize(*dialog));
    ui::fitToScreenWhenShown(*dialog);
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [this, &document, output](QPrinter* printer) {
                         // The preview paints on its own engine; printing
                         // from the preview paints on the printer itself.
                         const TQRep::Outcome outcome =
                             layout_.print(document, *printer, {}, output.decoration);
                         if (outcome == TQRep::Outcome::Failed)
                             throwPrinterFailure(*printer);
                         if (outcome == TQRep::Outcome::Printed)
                             describePrintedPdfFile(*printer, output);
                     });
    return dialog;
}

void ReportPrinter::preview(const QTextDocument& document, const ReportOutput& output,
                            std::optional<QMarginsF> drawnFromMm)
{
    createPreview(document, output, drawnFromMm)->exec();
}
