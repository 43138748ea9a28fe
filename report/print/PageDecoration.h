#pragma once

#include "report/print/ReportPageGeometry.h"

#include <QImage>

#include <optional>

class QPageLayout;
class QPainter;

namespace reportpage {

// What a page carries besides the report's text, its logo and its rule: a
// frame with a title block, a page number. The page layout asks it where the
// page's parts go on a page of a given layout, lays the text out in the room
// it leaves, and has it drawn on each page once the number of pages is
// known. A decoration holds no state of a run: one serves any number of
// reports, also at once.
class PageDecoration {
public:
    virtual ~PageDecoration() = default;

    // The places of the page's parts with the decoration on a page of
    // `layout`, from those of the plain page.
    virtual PagePlan plan(const PagePlan& plain, const QPageLayout& layout) const = 0;

    // Draws the decoration of page `index` (from 0) of `count`, with the
    // painter's origin at the band's top-left corner in device pixels, as
    // `frame` maps them.
    virtual void paint(QPainter& painter, const PageFrame& frame, int index, int count) const = 0;

    // The mark at the top of the first page in place of the program's: a
    // picture, or a null picture for none. Nothing keeps the program's.
    virtual std::optional<QImage> logo() const { return std::nullopt; }
};

}  // namespace reportpage
