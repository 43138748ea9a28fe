#pragma once

#include "report/print/PageBreaks.h"
#include "report/print/ReportPageGeometry.h"

#include <QRectF>
#include <QTextDocument>

#include <memory>
#include <vector>

// One part of a report laid out for one paint device: its own copy of the
// text (PageText.h), set in the device's pixels at the report's text width,
// and where that text is divided into pages of a frame. A page that begins
// within a table's body shows the table's header rows again at its top.
// Everything is in device pixels.
class PartPages {
public:
    // A window of the text and how far below the top of the page's text it
    // is shown.
    struct Slice {
        QRectF window;
        qreal below = 0;
    };

    // Divides `text` into pages of `frame`: the first of them the report's
    // first page (below its logo) when `startsReport`. A text that
    // `continuesTable` (a later piece of a long table) is shown from its
    // table's top on, the header rows first, as a page that goes on with
    // the table shows them.
    PartPages(std::unique_ptr<QTextDocument> text, const reportpage::PageFrame& frame,
              bool startsReport, bool continuesTable = false);

    int count() const { return static_cast<int>(tops_.size()); }
    const QTextDocument& text() const { return *text_; }
    bool startsReport() const { return startsReport_; }

    // Where page `index` (of this part) begins in the text.
    qreal top(int index) const { return tops_.at(static_cast<std::size_t>(index)); }

    // What of the text page `index` shows, top to bottom: the repeated header
    // rows of a table, if any, then the page's own part of the text, as wide
    // as the text may reach (the printable area on a plain page).
    std::vector<Slice> slices(int index) const;

private:
    qreal pageHeight(int index) const;

    std::unique_ptr<QTextDocument> text_;
    reportpage::PageFrame frame_;
    bool startsReport_;
    std::vector<reportpage::RepeatedRows> repeated_;
    std::vector<qreal> tops_;
};
