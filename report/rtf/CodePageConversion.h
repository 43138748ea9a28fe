#pragma once

#include <QByteArrayView>
#include <QString>

// Converting the bytes of one Windows code page to UTF-16 with what the
// system offers: iconv on POSIX systems, the code page tables of Windows
// itself there. Internal to CodePageDecoder.
namespace rtf::conversion {

// A converter for `codePage`, or nullptr when the system does not know it.
void* open(int codePage);
void close(void* converter);

// Appends the text of `bytes` to `out`, one U+FFFD for each byte that the
// code page does not define (or that ends a cut-off sequence), and returns
// how many such bytes there were.
qsizetype convert(void* converter, QByteArrayView bytes, QString& out);

}  // namespace rtf::conversion
