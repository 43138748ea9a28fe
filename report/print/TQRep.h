#pragma once

#include "report/print/PrintLogo.h"
#include "report/print/ReportPages.h"
#include "report/rtf/DocumentParts.h"

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextDocument;

namespace reportpage {
class PageDecoration;
class PartTexts;
}

// The page layout of the printed report. The first page carries the maker's
// logo at the top right and a rule across the page below it, then the report
// text; later pages carry the text alone, from the top margin. A page
// decoration (PageDecoration.h) may stand around the text on every page and
// move the logo, the rule and the text, and give a mark of its own in place
// of the logo. Pages break between lines of text
// and between the rows of a table, and a page that continues a table shows
// its header rows again. The text keeps its fonts, alignment, colours and
// pictures (the document's image resources, at the size the document gives
// them); text without a font of its own is set in Arial 10 pt. Nothing is
// kept between runs: every run lays out the text it is given at that moment.
// Works on any paged device (printer, PDF writer) and needs no widgets.
//
// A report is laid out part by part (Pagination.h): a document in parts
// (rtf::DocumentParts) by its parts, a document held whole by the stretches
// between its page breaks. A run first counts the pages, so that the
// decoration can number them, then lays the parts out again while it prints
// them, unless the report is short enough to keep laid out in between.
class TQRep {
public:
    enum class Outcome {
        Printed,
        DeviceUnavailable,  // the device could not be opened; nothing was sent
        Cancelled,          // stopped by a callback
        Failed,             // the device reported an error while finishing
    };

    // Told after each page is sent: how many are sent, out of how many.
    // Returning false stops the run after that page.
    using PageSent = std::function<bool(int sent, int count)>;

    // What a run of a report in parts carries and tells.
    struct Run {
        // On every page (none: plain pages); it must outlive the run.
        const reportpage::PageDecoration* decoration = nullptr;
        // Told after each part is laid out, first while the pages are
        // counted, then while they are printed: parts done of twice the
        // number of parts. False stops the run (Cancelled).
        rtf::Progress progress;
        // Called once the pages are counted, just before painting begins.
        std::function<void()> beforePainting;
        PageSent pageSent;
    };

    TQRep() = default;

    // Lays `document` out for pages of `layout` on `device`, whose resolution
    // and fonts are used, with `decoration` on every page (none: plain
    // pages), and keeps every page at hand; the decoration must outlive the
    // pages. Throws PrintError when the page is too short to hold any text
    // below the first page's logo and rule, or above a decoration's foot.
    ReportPages prepare(const QTextDocument& document, QPaintDevice& device,
                        const QPageLayout& layout,
                        const reportpage::PageDecoration* decoration = nullptr) const;
    ReportPages prepare(const QTextDocument& document, QPagedPaintDevice& device,
                        const reportpage::PageDecoration* decoration = nullptr) const;
    // The same of a document in parts, for a report short enough to hold.
    ReportPages prepare(rtf::DocumentParts& parts, QPaintDevice& device, const QPageLayout& layout,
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

    Outcome print(const QTextDocument& document, QPagedPaintDevice& device, const Run& run) const;

    // The same of a document in parts, of any length, holding one part at a
    // time.
    Outcome print(rtf::DocumentParts& parts, QPagedPaintDevice& device, const Run& run) const;

private:
    reportpage::PageFrame frameFor(QPaintDevice& device, const QPageLayout& layout,
                                   const reportpage::PageDecoration* decoration) const;
    ReportPages prepare(reportpage::PartTexts& texts, const reportpage::PageFrame& frame,
                        const reportpage::PageDecoration* decoration) const;
    Outcome print(reportpage::PartTexts& texts, QPagedPaintDevice& device, const Run& run) const;
    void paintPage(QPainter& painter, const reportpage::PageFrame& frame,
                   const reportpage::PageDecoration* decoration, const PartPages& part,
                   int partPage, int index, int count) const;
    // The first page's mark in `box`: the decoration's, or the program's.
    void paintLogo(QPainter& painter, const QRectF& box,
                   const reportpage::PageDecoration* decoration) const;

    PrintLogo logo_;
};

// The one print layout of the program, created at start-up.
extern TQRep* QRep;
