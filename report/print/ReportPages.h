#pragma once

#include "report/print/PageDecoration.h"
#include "report/print/ReportPageGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QTextDocument>

#include <memory>
#include <vector>

// One report laid out for one paint device: its own copy of the text, set in
// the device's pixels at the report's text width, and where that text is
// divided into pages. Everything is in device pixels; page positions are
// relative to the top-left corner of the printable area. The pages keep the
// decoration they were laid out for (none for plain pages), which must
// outlive them.
class ReportPages {
public:
    ReportPages(std::unique_ptr<QTextDocument> text, const reportpage::PageFrame& frame,
                std::vector<qreal> pageTops,
                const reportpage::PageDecoration* decoration = nullptr);

    int count() const { return static_cast<int>(pageTops_.size()); }
    const reportpage::PageFrame& frame() const { return frame_; }
    const QTextDocument& text() const { return *text_; }
    const reportpage::PageDecoration* decoration() const { return decoration_; }

    // Where on page `index` the text's top-left corner is placed.
    QPointF textOrigin(int index) const;

    // The part of the text shown on page `index`, in the text's coordinates:
    // from the page's first line down to where the next page begins or the
    // page ends, as wide as the text may reach (the printable area on a
    // plain page).
    QRectF textWindow(int index) const;

private:
    qreal textHeight(int index) const;

    std::unique_ptr<QTextDocument> text_;
    reportpage::PageFrame frame_;
    std::vector<qreal> pageTops_;
    const reportpage::PageDecoration* decoration_;
};
