#pragma once

#include "report/card/ProjectCard.h"

#include <QString>

#include <stdexcept>

namespace reporteditor {

// A card file that could not be read or written; the message names the file
// (and for a bad line the line) and says why, in Russian.
class CardFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The project card in the file at `path` (report/card/CardText.h).
reportcard::ProjectCard readCardFile(const QString& path);

// Writes `card` to `path` as the card file's text; the file is replaced only
// once the whole new text is written.
void writeCardFile(const reportcard::ProjectCard& card, const QString& path);

}  // namespace reporteditor
