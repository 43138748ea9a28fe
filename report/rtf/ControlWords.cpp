#include "report/rtf/ControlWords.h"

#include "report/rtf/RtfParser.h"

#include <QTextCharFormat>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace rtf::detail {

namespace {

using P = Parser;
using enum Parameter;

constexpr int kSingle = QTextCharFormat::SingleUnderline;
constexpr int kPng = static_cast<int>(PictureData::Kind::Png);
constexpr int kJpeg = static_cast<int>(PictureData::Kind::Jpeg);

// Sorted by name for the binary search below; the static_assert keeps it so.
constexpr std::array kControlWords{
    ControlWord{"annotation", &P::skipDestination, 0, Ignored},
    ControlWord{"ansi", &P::setDocumentCodePage, 1252, Ignored},
    ControlWord{"ansicpg", &P::setDocumentCodePage, 1252, Value},
    ControlWord{"author", &P::beginInfoEntry<&DocumentInfo::author>, 0, Ignored},
    ControlWord{"b", &P::setBold, 1, Toggle},
    ControlWord{"blue", &P::setBlue, 0, Value},
    ControlWord{"bullet", &P::character, 0x2022, Ignored},
    ControlWord{"cb", &P::setBackground, 0, Value},
    ControlWord{"cell", &P::endCell, 0, Ignored},
    ControlWord{"cf", &P::setForeground, 0, Value},
    ControlWord{"chcbpat", &P::setBackground, 0, Value},
    ControlWord{"colortbl", &P::beginColorTable, 0, Ignored},
    ControlWord{"comment", &P::skipDestination, 0, Ignored},
    ControlWord{"company", &P::beginInfoEntry<&DocumentInfo::company>, 0, Ignored},
    ControlWord{"cpg", &P::setFontCodePage, 0, Value},
    ControlWord{"deff", &P::setDefaultFont, 0, Value},
    ControlWord{"doccomm", &P::skipDestination, 0, Ignored},
    ControlWord{"emdash", &P::character, 0x2014, Ignored},
    ControlWord{"emspace", &P::character, 0x2003, Ignored},
    ControlWord{"endash", &P::character, 0x2013, Ignored},
    ControlWord{"enspace", &P::character, 0x2002, Ignored},
    ControlWord{"f", &P::selectFont, 0, Value},
    ControlWord{"fcharset", &P::setFontCharset, 0, Value},
    ControlWord{"fi", &P::setFirstLineIndent, 0, Value},
    ControlWord{"filetbl", &P::skipDestination, 0, Ignored},
    ControlWord{"fldinst", &P::skipDestination, 0, Ignored},
    ControlWord{"fonttbl", &P::beginFontTable, 0, Ignored},
    ControlWord{"footer", &P::skipDestination, 0, Ignored},
    ControlWord{"footerf", &P::skipDestination, 0, Ignored},
    ControlWord{"footerl", &P::skipDestination, 0, Ignored},
    ControlWord{"footerr", &P::skipDestination, 0, Ignored},
    ControlWord{"footnote", &P::skipDestination, 0, Ignored},
    ControlWord{"fs", &P::setFontSize, 24, Value},
    ControlWord{"green", &P::setGreen, 0, Value},
    ControlWord{"header", &P::skipDestination, 0, Ignored},
    ControlWord{"headerf", &P::skipDestination, 0, Ignored},
    ControlWord{"headerl", &P::skipDestination, 0, Ignored},
    ControlWord{"headerr", &P::skipDestination, 0, Ignored},
    ControlWord{"highlight", &P::setBackground, 0, Value},
    ControlWord{"i", &P::setItalic, 1, Toggle},
    ControlWord{"info", &P::beginInfo, 0, Ignored},
    ControlWord{"intbl", &P::setInTable, 0, Ignored},
    ControlWord{"jpegblip", &P::setPictureKind, kJpeg, Ignored},
    ControlWord{"keywords", &P::skipDestination, 0, Ignored},
    ControlWord{"ldblquote", &P::character, 0x201C, Ignored},
    ControlWord{"li", &P::setLeftIndent, 0, Value},
    ControlWord{"line", &P::character, 0x2028, Ignored},
    ControlWord{"listoverridetable", &P::skipDestination, 0, Ignored},
    ControlWord{"listtable", &P::skipDestination, 0, Ignored},
    ControlWord{"lquote", &P::character, 0x2018, Ignored},
    ControlWord{"mac", &P::setDocumentCodePage, 10000, Ignored},
    ControlWord{"margb", &P::setMarginBottom, 1440, Value},
    ControlWord{"margl", &P::setMarginLeft, 1800, Value},
    ControlWord{"margr", &P::setMarginRight, 1800, Value},
    ControlWord{"margt", &P::setMarginTop, 1440, Value},
    ControlWord{"nestcell", &P::endCell, 0, Ignored},
    ControlWord{"nestrow", &P::endRow, 0, Ignored},
    ControlWord{"nonshppict", &P::skipDestination, 0, Ignored},
    ControlWord{"nosupersub", &P::setVerticalAlignment, QTextCharFormat::AlignNormal, Ignored},
    ControlWord{"object", &P::skipDestination, 0, Ignored},
    ControlWord{"operator", &P::skipDestination, 0, Ignored},
    ControlWord{"page", &P::pageBreak, 0, Ignored},
    ControlWord{"pagebb", &P::setPageBreakBefore, 0, Ignored},
    ControlWord{"par", &P::paragraph, 0, Ignored},
    ControlWord{"pard", &P::resetParagraph, 0, Ignored},
    ControlWord{"pc", &P::setDocumentCodePage, 437, Ignored},
    ControlWord{"pca", &P::setDocumentCodePage, 850, Ignored},
    ControlWord{"pichgoal", &P::setPictureNumber<&PictureData::goalHeight>, 0, Value},
    ControlWord{"picscalex", &P::setPictureNumber<&PictureData::scaleX>, 100, Value},
    ControlWord{"picscaley", &P::setPictureNumber<&PictureData::scaleY>, 100, Value},
    ControlWord{"pict", &P::beginPicture, 0, Ignored},
    ControlWord{"picwgoal", &P::setPictureNumber<&PictureData::goalWidth>, 0, Value},
    ControlWord{"plain", &P::plain, 0, Ignored},
    ControlWord{"pngblip", &P::setPictureKind, kPng, Ignored},
    ControlWord{"private", &P::skipDestination, 0, Ignored},
    ControlWord{"qc", &P::setAlignment, Qt::AlignHCenter, Ignored},
    ControlWord{"qj", &P::setAlignment, Qt::AlignJustify, Ignored},
    ControlWord{"ql", &P::setAlignment, Qt::AlignLeft, Ignored},
    ControlWord{"qmspace", &P::character, 0x2005, Ignored},
    ControlWord{"qr", &P::setAlignment, Qt::AlignRight, Ignored},
    ControlWord{"rdblquote", &P::character, 0x201D, Ignored},
    ControlWord{"red", &P::setRed, 0, Value},
    ControlWord{"revtbl", &P::skipDestination, 0, Ignored},
    ControlWord{"ri", &P::setRightIndent, 0, Value},
    ControlWord{"row", &P::endRow, 0, Ignored},
    ControlWord{"rquote", &P::character, 0x2019, Ignored},
    ControlWord{"sa", &P::setSpaceAfter, 0, Value},
    ControlWord{"sb", &P::setSpaceBefore, 0, Value},
    ControlWord{"sect", &P::sectionBreak, 0, Ignored},
    ControlWord{"shppict", &P::showPictureGroup, 0, Ignored},
    ControlWord{"sl", &P::setLineSpacing, 0, Value},
    ControlWord{"slmult", &P::setLineMultiple, 1, Toggle},
    ControlWord{"strike", &P::setStrikeOut, 1, Toggle},
    ControlWord{"striked", &P::setStrikeOut, 1, Toggle},
    ControlWord{"stylesheet", &P::skipDestination, 0, Ignored},
    ControlWord{"sub", &P::setVerticalAlignment, QTextCharFormat::AlignSubScript, Ignored},
    ControlWord{"subject", &P::beginInfoEntry<&DocumentInfo::subject>, 0, Ignored},
    ControlWord{"super", &P::setVerticalAlignment, QTextCharFormat::AlignSuperScript, Ignored},
    ControlWord{"tab", &P::character, '\t', Ignored},
    ControlWord{"tc", &P::skipDestination, 0, Ignored},
    ControlWord{"title", &P::beginInfoEntry<&DocumentInfo::title>, 0, Ignored},
    ControlWord{"txe", &P::skipDestination, 0, Ignored},
    ControlWord{"u", &P::unicodeCharacter, 0xFFFD, Value},
    ControlWord{"uc", &P::setUnicodeSkip, 1, Value},
    ControlWord{"ul", &P::setUnderline, kSingle, Toggle},
    ControlWord{"uld", &P::setUnderline, QTextCharFormat::DotLine, Toggle},
    ControlWord{"uldash", &P::setUnderline, QTextCharFormat::DashUnderline, Toggle},
    ControlWord{"uldashd", &P::setUnderline, QTextCharFormat::DashDotLine, Toggle},
    ControlWord{"uldashdd", &P::setUnderline, QTextCharFormat::DashDotDotLine, Toggle},
    ControlWord{"uldb", &P::setUnderline, kSingle, Toggle},
    ControlWord{"ulnone", &P::setUnderline, QTextCharFormat::NoUnderline, Ignored},
    ControlWord{"ulth", &P::setUnderline, kSingle, Toggle},
    ControlWord{"ulw", &P::setUnderline, kSingle, Toggle},
    ControlWord{"ulwave", &P::setUnderline, QTextCharFormat::WaveUnderline, Toggle},
    ControlWord{"xe", &P::skipDestination, 0, Ignored},
};

static_assert(std::ranges::is_sorted(kControlWords, {}, &ControlWord::name),
              "control words must stay sorted by name");
static_assert(kControlWords.size() < 256, "the letter index holds 8-bit positions");

// For each first letter, the entries that start with it: a search looks
// only there. (Lookups are a good part of a read's time.)
struct LetterRange {
    std::uint8_t begin = 0;
    std::uint8_t end = 0;
};

constexpr auto kEntriesByFirstLetter = [] {
    std::array<LetterRange, 26> ranges{};
    for (std::size_t i = 0; i < kControlWords.size(); ++i) {
        LetterRange& range = ranges[static_cast<std::size_t>(kControlWords[i].name[0] - 'a')];
        if (range.begin == range.end)
            range.begin = static_cast<std::uint8_t>(i);
        range.end = static_cast<std::uint8_t>(i + 1);
    }
    return ranges;
}();

}  // namespace

int ControlWord::argument(bool hasParameter, int number) const
{
    switch (parameter) {
    case Ignored:
        return value;
    case Value:
        return hasParameter ? number : value;
    case Toggle:
        return hasParameter && number == 0 ? 0 : value;
    }
    return value;
}

const ControlWord* findControlWord(QByteArrayView name)
{
    if (name.isEmpty() || name[0] < 'a' || name[0] > 'z')
        return nullptr;
    const LetterRange range = kEntriesByFirstLetter[static_cast<std::size_t>(name[0] - 'a')];
    const auto begin = kControlWords.begin() + range.begin;
    const auto end = kControlWords.begin() + range.end;
    const std::string_view key(name.data(), static_cast<std::size_t>(name.size()));
    const auto found = std::lower_bound(
        begin, end, key, [](const ControlWord& word, std::string_view k) { return word.name < k; });
    return found != end && found->name == key ? &*found : nullptr;
}

}  // namespace rtf::detail
