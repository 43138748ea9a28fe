/*
 * Checks a text in one pass and rebuilds it in a second only if something must be replaced or cut,
 * so a text that can be written as it is costs no copy. Both passes step alike, one character for
 * a valid sequence and one for a stray byte, so the count from the first fits the second.
 */
#include "spreadsheet/WritableText.h"

#include "spreadsheet/ReadingLimits.h"
#include "spreadsheet/WorkbookErrors.h"
#include "text/Utf8.h"

namespace spreadsheet {

namespace {

constexpr std::string_view kEllipsis = "…";

// True for the UTF-8 sequence of a character that XML 1.0 does not allow
// and that no escape of the writer carries.
bool forbiddenInXml(std::string_view sequence)
{
    // The length is given for U+0000 because a view made from the bare literal would end at the
    // NUL and be empty.
    return sequence == std::string_view("\0", 1) || sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF";
}

}  // namespace

std::optional<WritableText> writableText(std::string_view text)
{
    size_t characters = 0;
    bool sound = true;
    for (size_t i = 0; i < text.size();) {
        const size_t length = text::utf8SequenceLength(text, i);
        sound = sound && length > 0 && !forbiddenInXml(text.substr(i, length));
        i += length > 0 ? length : 1;
        ++characters;
    }
    if (sound && characters <= kMaxCellCharacters)
        return std::nullopt;

    WritableText writable;
    const bool cut = characters > kMaxCellCharacters;
    if (cut)
        writable.cutFrom = characters;
    // One place is left for the ellipsis: with a limit of 10, a text of 12 characters keeps 9 and
    // ends up with 10.
    const size_t kept = cut ? kMaxCellCharacters - 1 : characters;
    size_t i = 0;
    for (size_t character = 0; character < kept; ++character) {
        const size_t length = text::utf8SequenceLength(text, i);
        if (length == 0 || forbiddenInXml(text.substr(i, length)))
            text::appendUtf8(writable.text, text::kReplacementCharacter);
        else
            writable.text.append(text, i, length);
        i += length > 0 ? length : 1;
    }
    if (cut)
        writable.text.append(kEllipsis);
    return writable;
}

std::string cutTextNote(size_t characters)
{
    return "Текст обрезан: в ячейке Excel не больше " + groupedNumber(kMaxCellCharacters) +
           " знаков, а в тексте их " + groupedNumber(characters) + ".";
}

}  // namespace spreadsheet
