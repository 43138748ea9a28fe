#pragma once

#include "welltable/RowOutcome.h"
#include "cli/SafeFileNames.h"

#include <QImage>

namespace cli {

// The row's picture as a new PNG file in `folder`, named after the row (see
// safeFileStem). A picture of at most 256 colours (the scheme has seven) is
// written with a colour table of exactly its own colours: several times
// faster and smaller. Throws std::runtime_error with a message for the user
// when it cannot be encoded, FileWriteError when it cannot be written.
void writeRowPicture(OutputFolder& folder, const welltable::RowOutcome& outcome, const QImage& image);

}  // namespace cli
