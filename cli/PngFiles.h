#pragma once

#include "cli/SafeFileNames.h"

#include <QImage>

#include <string>

namespace cli {

// A row's picture as a new PNG file in `folder` named `stem` (from
// safeFileStem). A picture of at most 256 colours (the scheme has seven) is
// written with a colour table of exactly its own colours: several times
// faster and smaller. Throws std::runtime_error with a message for the user
// when it cannot be encoded, FileWriteError when it cannot be written.
void writeRowPicture(OutputFolder& folder, const std::string& stem, const QImage& image);

}  // namespace cli
