#pragma once

#include "report/print/ReportOutput.h"

#include <QMarginsF>
#include <QPrinter>

#include <memory>
#include <optional>

class QPrintPreviewDialog;
class QTextDocument;
class QWidget;
class TQRep;

// The print and preview commands of the report window. One printer serves the
// whole run, so a printer or page setup chosen in the preview stays in force
// for the later prints. It starts with the system's default printer, one
// copy, no duplex, all pages, A4 portrait with 10 mm margins. Every report
// is printed with its ReportOutput: the decoration of its pages and, when
// the printer writes a PDF file, the file's metadata; that file is PDF/A-1b,
// as every PDF of the program.
//
// A page is printed within the margins of the page setup, and Qt's preview
// shows whatever lies outside them washed out, as a printer may not print
// there. Pages drawn nearer the paper's edges (the sheet frame) are printed
// and previewed with the margins narrowed to where their drawing begins,
// `drawnFromMm` (in millimetres from each edge), as far as the printer can
// print; the page setup's own margins come back after the print or the
// preview, unless the user changed them in the preview.
class ReportPrinter {
public:
    explicit ReportPrinter(const TQRep& layout, QWidget* dialogParent = nullptr);

    // Sends `document` to the printer without a dialog, with a progress
    // window while the pages go out; its Cancel stops the job. Throws
    // PrintError, sending nothing, when there is no usable printer, and when
    // the printer reports a failure.
    void print(const QTextDocument& document, const ReportOutput& output = {},
               std::optional<QMarginsF> drawnFromMm = {});

    // Shows the print preview of `document` (zoom, page navigation, page
    // setup, print) and returns when it is closed.
    void preview(const QTextDocument& document, const ReportOutput& output = {},
                 std::optional<QMarginsF> drawnFromMm = {});

    // The preview window of `document`, not yet shown, wide enough for all
    // of its tool bar where the screen has room; `document` and the output's
    // decoration must outlive it. The margins are narrowed for as long as
    // the window lives.
    std::unique_ptr<QPrintPreviewDialog> createPreview(const QTextDocument& document,
                                                       const ReportOutput& output = {},
                                                       std::optional<QMarginsF> drawnFromMm = {});

    QPrinter& printer() { return printer_; }

private:
    bool hasUsablePrinter() const;
    // What the printer's PDF file says about itself.
    void describeFile(const ReportOutput& output);

    const TQRep& layout_;
    QWidget* dialogParent_;
    QPrinter printer_{QPrinter::HighResolution};
};
