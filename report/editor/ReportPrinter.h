#pragma once

#include <QPrinter>

#include <memory>

class QPrintPreviewDialog;
class QTextDocument;
class QWidget;
class TQRep;

// The print and preview commands of the report window. One printer serves the
// whole run, so a printer or page setup chosen in the preview stays in force
// for the later prints. It starts with the system's default printer, one
// copy, no duplex, all pages, A4 portrait with 10 mm margins.
class ReportPrinter {
public:
    explicit ReportPrinter(const TQRep& layout, QWidget* dialogParent = nullptr);

    // Sends `document` to the printer without a dialog, with a progress
    // window while the pages go out; its Cancel stops the job. Throws
    // PrintError, sending nothing, when there is no usable printer, and when
    // the printer reports a failure.
    void print(const QTextDocument& document);

    // Shows the print preview of `document` (zoom, page navigation, page
    // setup, print) and returns when it is closed.
    void preview(const QTextDocument& document);

    // The preview window of `document`, not yet shown; `document` must
    // outlive it.
    std::unique_ptr<QPrintPreviewDialog> createPreview(const QTextDocument& document);

    QPrinter& printer() { return printer_; }

private:
    bool hasUsablePrinter() const;

    const TQRep& layout_;
    QWidget* dialogParent_;
    QPrinter printer_{QPrinter::HighResolution};
};
