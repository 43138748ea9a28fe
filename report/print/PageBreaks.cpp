#include "report/print/PageBreaks.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace reportpage {

namespace {

bool cuts(const LineSpan& line, qreal y) { return line.top < y && y < line.bottom; }

// Where the page after the one that begins at `pageTop` and may reach down to
// `limit` begins, when some text is left below `limit`.
qreal nextPageTop(const std::vector<LineSpan>& lines, qreal pageTop, qreal limit)
{
    // Every line that does not end on this page goes to the next one, so the
    // next page begins at the highest top among them.
    qreal top = std::numeric_limits<qreal>::max();
    for (const LineSpan& line : lines)
        if (line.bottom > limit)
            top = std::min(top, line.top);

    // A line beside those (a table cell) may still reach across that top:
    // it moves to the next page as well.
    for (bool moved = true; moved && top > pageTop;) {
        moved = false;
        for (const LineSpan& line : lines) {
            if (cuts(line, top)) {
                top = line.top;
                moved = true;
            }
        }
    }
    // A line taller than a page, or lines that overlap all the way up to the
    // top of this page: no clean break exists, so cut at the page bottom.
    return top > pageTop ? top : limit;
}

}  // namespace

const RepeatedRows* repeatedAt(const std::vector<RepeatedRows>& repeated, qreal top,
                               qreal pageHeight)
{
    for (const RepeatedRows& rows : repeated) {
        if (rows.body.top <= top && top < rows.body.bottom && rows.height() < pageHeight / 2)
            return &rows;
    }
    return nullptr;
}

std::vector<qreal> pageTops(std::vector<LineSpan> lines, qreal firstPageHeight,
                            qreal laterPageHeight, std::vector<qreal> forcedTops,
                            const std::vector<RepeatedRows>& repeated, qreal start)
{
    if (!(firstPageHeight > 0) || !(laterPageHeight > 0))
        throw std::invalid_argument("page heights must be positive");

    qreal textBottom = 0;
    for (const LineSpan& line : lines)
        textBottom = std::max(textBottom, line.bottom);

    std::sort(forcedTops.begin(), forcedTops.end());
    std::vector<qreal> tops{start};
    qreal height = firstPageHeight;
    for (;;) {
        const qreal top = tops.back();
        if (const RepeatedRows* header = repeatedAt(repeated, top, height))
            height -= header->height();
        const qreal limit = top + height;
        // A forced break at the very end of the text would leave an empty page.
        const auto forced = std::upper_bound(forcedTops.begin(), forcedTops.end(), top);
        if (forced != forcedTops.end() && *forced <= limit && *forced < textBottom)
            tops.push_back(*forced);
        else if (limit < textBottom)
            tops.push_back(nextPageTop(lines, top, limit));
        else
            break;
        height = laterPageHeight;
    }
    return tops;
}

}  // namespace reportpage
