#include "report/print/PageText.h"

#include "report/print/ReportPageGeometry.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace reportpage {

namespace {

// A CSS pixel is 1/96 inch, a point 1/72 inch.
constexpr qreal kPointsPerScreenPixel = 72.0 / 96.0;

bool hasPixelSize(const QTextCharFormat& format)
{
    return format.hasProperty(QTextFormat::FontPixelSize);
}

QTextCharFormat inPoints(QTextCharFormat format)
{
    const int pixels = format.intProperty(QTextFormat::FontPixelSize);
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setFontPointSize(pixels * kPointsPerScreenPixel);
    return format;
}

// Text pasted from web pages often has its font sizes in pixels. The printer
// would take them as its own dots, a few hundredths of a millimetre each.
void pixelSizesToPoints(QTextDocument& text)
{
    struct Range {
        int start;
        int end;
        QTextCharFormat format;
    };
    std::vector<Range> ranges;
    std::vector<int> emptyLines;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (hasPixelSize(block.charFormat()))
            emptyLines.push_back(block.position());
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            if (hasPixelSize(part.charFormat()))
                ranges.push_back({part.position(), part.position() + part.length(),
                                  inPoints(part.charFormat())});
        }
    }
    // Formats are changed after the walk, since changing them merges and
    // splits the fragments being walked.
    QTextCursor cursor(&text);
    for (const Range& range : ranges) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(range.format);
    }
    for (const int position : emptyLines) {
        cursor.setPosition(position);
        cursor.setBlockCharFormat(inPoints(cursor.blockCharFormat()));
    }
}

}  // namespace

std::unique_ptr<QTextDocument> textForPage(const QTextDocument& document, QPaintDevice& device,
                                           qreal textWidth)
{
    std::unique_ptr<QTextDocument> text(document.clone());
    text->documentLayout()->setPaintDevice(&device);
    QFont font(QString::fromLatin1(defaultFontFamily));
    font.setPointSizeF(defaultFontPoints);
    text->setDefaultFont(font);
    text->setDocumentMargin(0);
    pixelSizesToPoints(*text);
    text->setTextWidth(textWidth);
    return text;
}

std::vector<LineSpan> lineSpans(const QTextDocument& text)
{
    std::vector<LineSpan> spans;
    const QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            spans.push_back({blockTop + line.y(), blockTop + line.y() + line.height()});
        }
    }
    return spans;
}

std::vector<qreal> forcedPageTops(const QTextDocument& text)
{
    std::vector<qreal> tops;
    const QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QTextFormat::PageBreakFlags policy = block.blockFormat().pageBreakPolicy();
        const QRectF place = layout->blockBoundingRect(block);
        if (policy & QTextFormat::PageBreak_AlwaysBefore)
            tops.push_back(place.top());
        if (policy & QTextFormat::PageBreak_AlwaysAfter)
            tops.push_back(place.bottom());
    }
    return tops;
}

}  // namespace reportpage
