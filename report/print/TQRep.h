#pragma once

#include "report/print/PrintLogo.h"
#include "report/print/ReportPages.h"

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextDocument;

namespace reportpage {
class PageDecoration;
}

// The page layout of the printed report. The first page carries the maker's
// logo at the top right and a rule across the page below it, then the report
// text; later pages carry the text alone, from the top margin. A page
// decoration (PageDecoration.h) may stand around the text on every page and
// move the logo, the rule and the text. Pages break between lines of text. The text keeps its fonts, alignment, colours and
// pictures (the document's image resources, at the size the document gives
// them); text without a font of its own is set in Arial 10 pt. Nothing is
// kept between runs: every run lays out the text it is given at that moment.
// Works on any paged device (printer, PDF writer) and needs no widgets.
class TQRep {
public:
    enum class Outcome {
        Printed,
        DeviceUnavailable,  // the device could not be opened; nothing was sent
        Cancelled,          // stopped by the page-sent callback
        Failed,             // the device reported an error while finishing
    };

    // Told after each page is sent: how many are sent, out of how many.
    // Returning false stops the run after that page.
    using PageSent = std::function<bool(int sent, int count)>;

    TQRep() = default;

    // Lays `document` out for pages of `layout` on `device`, whose resolution
    // and fonts are used, with `decoration` on every page (none: plain
    // pages); the decoration must outlive the pages. Throws PrintError when
    // the page is too short to hold any text below the first page's logo and
    // rule, or above a decoration's foot.
    ReportPages prepare(const QTextDocument& document, QPaintDevice& device,
                        const QPageLayout& layout,
                        const reportpage::PageDecoration* decoration = nullptr) const;
    ReportPages prepare(const QTextDocument& document, QPagedPaintDevice& device,
                        const reportpage::PageDecoration* decoration = nullptr) const;

    // Paints page `index` with the painter's origin at the top-left corner of
    // the printable area, in the device's pixels.
    void paintPage(QPainter& painter, const ReportPages& pages, int index) const;

    // Sends every page of `pages`, laid out for `device`, to it.
    Outcome printPages(const ReportPages& pages, QPagedPaintDevice& device,
                       const PageSent& pageSent = {}) const;

    // Lays `document` out for the device's current page layout and sends
    // every page to it. An empty document still gives one page.
    Outcome print(const QTextDocument& document, QPagedPaintDevice& device,
                  const PageSent& pageSent = {},
                  const reportpage::PageDecoration* decoration = nullptr) const;

private:
    PrintLogo logo_;
};

// The one print layout of the program, created at start-up.
extern TQRep* QRep;
