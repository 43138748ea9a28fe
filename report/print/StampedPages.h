#pragma once

#include "report/card/ProjectCard.h"
#include "report/print/PageDecoration.h"

#include <QImage>
#include <QString>

namespace reportpage {

// Pages ready to be filed: every page in the sheet frame with the title
// block of text documents (TitleBlock.h) filled from a project card, the
// first sheet's block on page 1 with the number of sheets, a later sheet's
// block with its number on the others, and the additional columns along the
// left margin. The text, and on the first page the logo and the rule, stand
// inside the frame above the block; each page holds as much text as fits
// there. The frame is placed by the paper's edges, whatever the margins of
// the page layout, and its block by the frame's bottom-right corner, so any
// portrait paper at least A4 takes it. The first sheet carries the
// organisation's mark, the picture the card names, in place of the
// program's, and none when the card names none.
class StampedPages final : public PageDecoration {
public:
    // Reads the card's logo picture; a picture that cannot be read is said
    // when the pages are laid out.
    explicit StampedPages(reportcard::ProjectCard card);

    // Throws PrintError, naming the file, when the card's logo could not be
    // read.
    PagePlan plan(const PagePlan& plain, const QPageLayout& layout) const override;
    void paint(QPainter& painter, const PageFrame& frame, int index, int count) const override;
    std::optional<QImage> logo() const override { return logo_; }

    const reportcard::ProjectCard& card() const { return card_; }

private:
    reportcard::ProjectCard card_;
    QImage logo_;
    QString logoProblem_;  // why the card's logo could not be read
};

}  // namespace reportpage
