#include "report/print/Pagination.h"

#include "report/print/PageText.h"
#include "report/rtf/DocumentParts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <vector>

namespace reportpage {

namespace {

// The rows a piece of a long table starts with: a few pages of them.
constexpr int kPieceRows = 256;
// Two places closer than this, in device pixels, are one.
constexpr qreal kSamePlace = 0.5;

class DocumentPartTexts final : public PartTexts {
public:
    DocumentPartTexts(rtf::DocumentParts& parts, QPaintDevice& device, qreal width)
        : parts_(parts), device_(device), width_(width)
    {
    }
    std::size_t count() const override { return parts_.partCount(); }
    int tableRows(std::size_t index) const override { return parts_.tableRows(index); }
    std::unique_ptr<QTextDocument> text(std::size_t index) override
    {
        return textForPage(parts_.part(index), device_, width_);
    }
    std::unique_ptr<QTextDocument> piece(std::size_t index, int first, int count) override
    {
        return textForPage(parts_.piece(index, first, count), device_, width_);
    }

private:
    rtf::DocumentParts& parts_;
    QPaintDevice& device_;
    qreal width_;
};

// Where the stretches of a document between its top-level page breaks begin.
std::vector<int> stretchStarts(const QTextDocument& document)
{
    std::vector<int> starts{0};
    const int end = document.characterCount() - 1;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;  // a table or frame: its page breaks are its stretch's
        const QTextFormat::PageBreakFlags policy = block.blockFormat().pageBreakPolicy();
        if (policy & QTextFormat::PageBreak_AlwaysBefore && block.position() > starts.back())
            starts.push_back(block.position());
        const int after = block.position() + block.length();
        if (policy & QTextFormat::PageBreak_AlwaysAfter && after < end && after > starts.back())
            starts.push_back(after);
    }
    return starts;
}

class WholeDocumentTexts final : public PartTexts {
public:
    WholeDocumentTexts(const QTextDocument& document, QPaintDevice& device, qreal width)
        : document_(document), device_(device), width_(width), starts_(stretchStarts(document))
    {
    }
    std::size_t count() const override { return starts_.size(); }
    int tableRows(std::size_t) const override { return 0; }
    std::unique_ptr<QTextDocument> text(std::size_t index) override
    {
        // A stretch ends before the paragraph mark that separates it from
        // the next one.
        const int end = index + 1 < starts_.size() ? starts_[index + 1] - 1
                                                   : document_.characterCount() - 1;
        return textForPage(document_, device_, width_, starts_[index], end);
    }
    std::unique_ptr<QTextDocument> piece(std::size_t index, int, int) override { return text(index); }

private:
    const QTextDocument& document_;
    QPaintDevice& device_;
    qreal width_;
    std::vector<int> starts_;
};

// How many of the first body rows of a piece of a table its pages hold
// before its last page: those rows are done, the rest begin the next piece.
// None when the piece does not yet reach beyond a page, or when a row
// (taller than a page) runs into the last page.
int rowsBeforeLastPage(const PartPages& pages)
{
    if (pages.count() < 2)
        return 0;
    const qreal lastTop = pages.top(pages.count() - 1);
    const std::vector<LineSpan> rows = firstTableBodyRows(pages.text());
    int done = 0;
    for (const LineSpan& row : rows) {
        if (row.top >= lastTop - kSamePlace)
            break;
        if (row.bottom > lastTop + kSamePlace)
            return 0;
        ++done;
    }
    return done;
}

}  // namespace

std::unique_ptr<PartTexts> partTexts(rtf::DocumentParts& parts, QPaintDevice& device,
                                     qreal textWidth)
{
    return std::make_unique<DocumentPartTexts>(parts, device, textWidth);
}

std::unique_ptr<PartTexts> partTexts(const QTextDocument& document, QPaintDevice& device,
                                     qreal textWidth)
{
    return std::make_unique<WholeDocumentTexts>(document, device, textWidth);
}

bool paginate(PartTexts& texts, const PageFrame& frame, const LaidOut& laidOut)
{
    bool startsReport = true;
    const auto give = [&](std::unique_ptr<PartPages> pages, int used, std::size_t part) {
        startsReport = false;
        return laidOut(std::move(pages), used, part);
    };
    for (std::size_t part = 0; part < texts.count(); ++part) {
        const int rows = texts.tableRows(part);
        if (rows <= 0) {
            auto pages = std::make_unique<PartPages>(texts.text(part), frame, startsReport);
            const int used = pages->count();
            if (!give(std::move(pages), used, part))
                return false;
            continue;
        }
        for (int first = 0, count = kPieceRows; first < rows;) {
            count = std::min(count, rows - first);
            auto pages = std::make_unique<PartPages>(texts.piece(part, first, count), frame,
                                                     startsReport, first > 0);
            if (first + count == rows) {
                const int used = pages->count();
                if (!give(std::move(pages), used, part))
                    return false;
                break;
            }
            const int done = rowsBeforeLastPage(*pages);
            if (done == 0) {
                count *= 2;  // not a page of rows yet: a longer piece
                continue;
            }
            const int used = pages->count() - 1;
            if (!give(std::move(pages), used, part))
                return false;
            first += done;
            count = kPieceRows;
        }
    }
    return true;
}

}  // namespace reportpage
