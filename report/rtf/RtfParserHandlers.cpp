// The handlers of the control word table (ControlWords.cpp): what each
// word does to the group state, the tables and the document.
#include "report/rtf/RtfParser.h"

#include "report/rtf/RtfUnits.h"

#include <QFont>

#include <algorithm>
#include <cstdlib>

namespace rtf::detail {

// Handlers of document and table words.

void Parser::setDocumentCodePage(int codePage)
{
    if (codePage > 0)
        documentCodePage_ = codePage;
}

void Parser::setUnicodeSkip(int count)
{
    state().unicodeSkip = std::max(count, 0);
}

void Parser::unicodeCharacter(int value)
{
    // \u takes a signed 16-bit number: characters above U+7FFF are negative.
    if (value < 0)
        value += 0x10000;
    if (value < 0 || value > 0xFFFF)
        value = QChar::ReplacementCharacter;
    character(value);
    fallbackToSkip_ = state().unicodeSkip;
}

void Parser::beginFontTable(int)
{
    state().destination = Destination::FontTable;
}

void Parser::beginColorTable(int)
{
    state().destination = Destination::ColorTable;
}

void Parser::skipDestination(int)
{
    state().destination = Destination::Skip;
}

void Parser::beginInfo(int)
{
    state().destination = Destination::Info;
}

void Parser::selectFont(int index)
{
    if (state().destination == Destination::FontTable) {
        finishFontEntry();
        fontEntryIndex_ = index;
        fonts_.try_emplace(index);
        if (static_cast<qsizetype>(fonts_.size()) > maxFonts_)
            throw ReadError(ReadFailure::TooManyFonts, maxFonts_);
        state().fontCodePage = 0;
        return;
    }
    applyFont(state(), index);
}

void Parser::setFontCharset(int charset)
{
    if (state().destination != Destination::FontTable || fontEntryIndex_ < 0)
        return;
    const int codePage = codepage::forCharset(charset);
    fonts_[fontEntryIndex_].codePage = codePage;
    state().fontCodePage = codePage;
}

void Parser::setFontCodePage(int codePage)
{
    if (state().destination != Destination::FontTable || fontEntryIndex_ < 0 || codePage <= 0)
        return;
    fonts_[fontEntryIndex_].codePage = codePage;
    state().fontCodePage = codePage;
}

void Parser::pageMargin(void (QMarginsF::*setter)(qreal), int twips)
{
    if (!inBody())
        return;
    if (!pageMargins_) {
        // RTF's own defaults for the margins a file leaves out.
        constexpr double kSide = 1800 / kTwipsPerMillimetre;
        constexpr double kTopBottom = 1440 / kTwipsPerMillimetre;
        pageMargins_ = QMarginsF(kSide, kTopBottom, kSide, kTopBottom);
    }
    ((*pageMargins_).*setter)(std::max(twips, 0) / kTwipsPerMillimetre);
}

// Handlers of character formatting.

void Parser::plain(int)
{
    GroupState& current = state();
    current.charFormat = defaultCharFormat();
    applyFont(current, defaultFont_);
}

void Parser::setBold(int on)
{
    state().charFormat.setFontWeight(on ? QFont::Bold : QFont::Normal);
}

void Parser::setItalic(int on)
{
    state().charFormat.setFontItalic(on != 0);
}

void Parser::setUnderline(int style)
{
    state().charFormat.setUnderlineStyle(static_cast<QTextCharFormat::UnderlineStyle>(style));
}

void Parser::setStrikeOut(int on)
{
    state().charFormat.setFontStrikeOut(on != 0);
}

void Parser::setFontSize(int halfPoints)
{
    if (halfPoints > 0)
        state().charFormat.setFontPointSize(std::min(halfPoints, 3276) / kHalfPointsPerPoint);
}

void Parser::setForeground(int colorIndex)
{
    QTextCharFormat& format = state().charFormat;
    if (colorIndex > 0 && colorIndex < static_cast<int>(colors_.size()) &&
        colors_[colorIndex].isValid())
        format.setForeground(colors_[colorIndex]);
    else
        format.clearForeground();
}

void Parser::setBackground(int colorIndex)
{
    QTextCharFormat& format = state().charFormat;
    if (colorIndex > 0 && colorIndex < static_cast<int>(colors_.size()) &&
        colors_[colorIndex].isValid())
        format.setBackground(colors_[colorIndex]);
    else
        format.clearBackground();
}

void Parser::setVerticalAlignment(int alignment)
{
    state().charFormat.setVerticalAlignment(
        static_cast<QTextCharFormat::VerticalAlignment>(alignment));
}

// Handlers of paragraph formatting and structure.

void Parser::resetParagraph(int)
{
    state().blockFormat = QTextBlockFormat();
    state().inTable = false;
    state().lineSpacing = 0;
    state().lineMultiple = false;
}

void Parser::setAlignment(int alignment)
{
    state().blockFormat.setAlignment(static_cast<Qt::Alignment>(alignment));
}

void Parser::setLeftIndent(int twips)
{
    state().blockFormat.setLeftMargin(twips / kTwipsPerUnit);
}

void Parser::setRightIndent(int twips)
{
    state().blockFormat.setRightMargin(twips / kTwipsPerUnit);
}

void Parser::setFirstLineIndent(int twips)
{
    state().blockFormat.setTextIndent(twips / kTwipsPerUnit);
}

void Parser::setSpaceBefore(int twips)
{
    state().blockFormat.setTopMargin(std::max(twips, 0) / kTwipsPerUnit);
}

void Parser::setSpaceAfter(int twips)
{
    state().blockFormat.setBottomMargin(std::max(twips, 0) / kTwipsPerUnit);
}

void Parser::setLineSpacing(int twips)
{
    state().lineSpacing = twips;
    applyLineSpacing();
}

void Parser::setLineMultiple(int on)
{
    state().lineMultiple = on != 0;
    applyLineSpacing();
}

// \slN: N > 0 at least N twips, N < 0 exactly -N twips, or with \slmult1
// N/240 of single spacing; \sl0 single spacing.
void Parser::applyLineSpacing()
{
    GroupState& current = state();
    QTextBlockFormat& format = current.blockFormat;
    const int twips = current.lineSpacing;
    if (twips == 0) {
        format.clearProperty(QTextFormat::LineHeight);
        format.clearProperty(QTextFormat::LineHeightType);
    } else if (current.lineMultiple) {
        format.setLineHeight(std::abs(twips) * 100.0 / kTwipsPerSingleLine,
                             QTextBlockFormat::ProportionalHeight);
    } else if (twips > 0) {
        format.setLineHeight(twips / kTwipsPerUnit, QTextBlockFormat::MinimumHeight);
    } else {
        format.setLineHeight(-static_cast<double>(twips) / kTwipsPerUnit,
                             QTextBlockFormat::FixedHeight);
    }
}

void Parser::setPageBreakBefore(int)
{
    state().blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
}

void Parser::setInTable(int)
{
    state().inTable = true;
}

void Parser::paragraph(int)
{
    if (!inBody())
        return;
    // Inside a table row a paragraph mark only breaks the line, so that the
    // row stays one paragraph.
    if (state().inTable)
        return character(0x2028);
    builder_.endParagraph(paragraphFormat(), state().charFormat);
}

void Parser::pageBreak(int)
{
    if (!inBody())
        return;
    if (builder_.paragraphHasText())
        builder_.endParagraph(paragraphFormat(), state().charFormat);
    pageBreakPending_ = true;
}

void Parser::sectionBreak(int)
{
    if (inBody() && builder_.paragraphHasText())
        builder_.endParagraph(paragraphFormat(), state().charFormat);
}

void Parser::character(int codePoint)
{
    // C0 controls other than the tab are not text.
    if (codePoint < 0x20 && codePoint != '\t')
        return;
    flushBytes();
    if (inBody())
        builder_.appendCharacter(QChar(codePoint), state().charFormat);
    else if (state().destination == Destination::FontTable)
        fontEntryName_ += QChar(codePoint);
    else if (state().destination == Destination::InfoEntry)
        info_.*state().infoEntry += QChar(codePoint);
}

void Parser::endCell(int)
{
    if (inBody())
        builder_.endCell();
}

void Parser::endRow(int)
{
    if (inBody())
        builder_.endParagraph(paragraphFormat(), state().charFormat);
}

}  // namespace rtf::detail
