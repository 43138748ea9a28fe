#pragma once

#include "report/card/ProjectCard.h"

#include <string>

namespace cli {

// The project card of --stamp, read from its file (report/card/CardText.h).
// Throws InputFileError naming the file, and for a bad line the line and what is
// wrong with it, when the file cannot be read or is no card.
reportcard::ProjectCard readStampCard(const std::string& path);

}  // namespace cli
