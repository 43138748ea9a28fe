#pragma once

#include "report/print/ReportOutput.h"

#include <QPrinter>

#include <memory>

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
class ReportPrinter {
public:
    explicit ReportPrinter(const TQRep& layout, QWidget* dialogParent = nullptr);

    // Sends `document` to the printer without a dialog, with a progress
    // window while the pages go out; its Cancel stops the job. Throws
    // PrintError, sending nothing, when there is no usable printer, and when
    // the printer reports a failure.
    void print(const QTextDocument& document, const ReportOutput& output = {});

    // Shows the print preview of `document` (zoom, page navigation, page
    // setup, print) and returns when it is closed.
    void preview(const QTextDocument& document, const ReportOutput& output = {});

    // The preview window of `document`, not yet shown; `document` and the
    // output's decoration must outlive it.
    std::unique_ptr<QPrintPreviewDialog> createPreview(const QTextDocument& document,
                                                       const ReportOutput& output = {});

    QPrinter& printer() { return printer_; }

private:
    bool hasUsablePrinter() const;
    // What the printer's PDF file says about itself.
    void describeFile(const ReportOutput& output);

    const TQRep& layout_;
    QWidget* dialogParent_;
    QPrinter printer_{QPrinter::HighResolution};
};
