#pragma once

#include "report/card/ProjectCard.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The card file: UTF-8 text of `key = value` lines, one per field, under the
// keys of kCardFields, in any order. Blanks around keys and values do not
// count, a value may hold '=' and be empty; blank lines and lines that begin
// with '#' or ';' are comments. A byte order mark at the start and Windows
// line ends are taken as well.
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

// The card of a file's text. Throws CardError for a line that is not a
// comment and not `key = value`, a key the card does not have, a key given
// twice and a line that is not UTF-8.
ProjectCard parseProjectCard(std::string_view text);

// The file's text of a card: every key, in the order of kCardFields, after a
// comment line that says what the file is. Each value is made one line
// (oneLine), so the text reads back as the same card.
std::string formatProjectCard(const ProjectCard& card);

}  // namespace reportcard
