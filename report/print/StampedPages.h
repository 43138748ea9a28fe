#pragma once

#include "report/card/ProjectCard.h"
#include "report/print/PageDecoration.h"

namespace reportpage {

// Pages ready to be filed: every page in the sheet frame with the title
// block of text documents (TitleBlock.h) filled from a project card, the
// first sheet's block on page 1 with the number of sheets, a later sheet's
// block with its number on the others, and the additional columns along the
// left margin. The text, and on the first page the logo and the rule, stand
// inside the frame above the block; each page holds as much text as fits
// there. The frame is placed by the paper's edges, whatever the margins of
// the page layout, and its block by the frame's bottom-right corner, so any
// portrait paper at least A4 takes it.
class StampedPages final : public PageDecoration {
public:
    explicit StampedPages(reportcard::ProjectCard card) : card_(std::move(card)) {}

    PagePlan plan(const PagePlan& plain, const QPageLayout& layout) const override;
    void paint(QPainter& painter, const PageFrame& frame, int index, int count) const override;

    const reportcard::ProjectCard& card() const { return card_; }

private:
    reportcard::ProjectCard card_;
};

}  // namespace reportpage
