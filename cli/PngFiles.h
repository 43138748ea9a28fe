#pragma once

#include <QByteArray>
#include <QImage>

namespace cli {

// The picture with a colour table of exactly its own colours, when it has at
// most 256 (the scheme has seven): PNG writes that several times faster and
// smaller. Otherwise the picture as it is.
QImage withColourTable(const QImage& image);

// The picture as the bytes of a PNG file. Throws std::runtime_error with a
// message for the user when it cannot be encoded.
QByteArray pngBytes(const QImage& image);

}  // namespace cli
