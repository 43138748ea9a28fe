#include "text/Quoted.h"

#include "text/Utf8.h"

namespace text {

std::string quotedExcerpt(std::string_view text)
{
    std::string shown = "«";
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++characters) {
        if (characters == kExcerptCharacters)
            return shown + "…»";
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = utf8SequenceLength(text, i);
        if (length == 0 || lead < 0x20 || lead == 0x7F) {
            appendUtf8(shown, kReplacementCharacter);
            i += length == 0 ? 1 : length;
            continue;
        }
        shown.append(text, i, length);
        i += length;
    }
    return shown + "»";
}

}  // namespace text
