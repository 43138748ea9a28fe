#pragma once

#include "report/card/ProjectCard.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The card file: text of `key = value` lines, one per field, under the keys
// of kCardFields, in any order. Blanks around keys and values do not count,
// a value may hold '=' and be empty; blank lines and lines that begin with
// '#' or ';' are comments. The text is UTF-8 as the program writes it, or in
// any encoding a table is read in (text/TextEncoding.h: windows-1251 as
// Notepad saves it, UTF-16 with its byte order mark); lines end with LF,
// CR LF or a CR alone.
namespace reportcard {

// A card file is a few hundred bytes; anything far larger is some other file.
inline constexpr std::size_t kMaxCardFileBytes = 64 * 1024;

// A card text that cannot be read: the line at fault, counted from 1, and
// what is wrong with it, in Russian. what() reads "строка N: ...".
class CardError : public std::runtime_error {
public:
    CardError(int line, const std::string& reason);
    int line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    int line_;
    std::string reason_;
};

// The card of a file's bytes. Throws CardError for a line that is not a
// comment and not `key = value`, a key the card does not have, a key given
// twice and, in a card taken for UTF-8, a line that is not valid UTF-8
// (overlong forms and surrogates included).
ProjectCard parseProjectCard(std::string_view bytes);

// The file's text of a card: every key, in the order of kCardFields, after a
// comment line that says what the file is. Each value is made one line
// (oneLine), so the text reads back as the same card.
std::string formatProjectCard(const ProjectCard& card);

}  // namespace reportcard
