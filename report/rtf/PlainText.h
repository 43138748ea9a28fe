#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace rtf {

// The text of a plain-text file: by its byte order mark when it has one
// (UTF-8, UTF-16, UTF-32), else UTF-8 when the bytes are valid UTF-8, else
// Windows-1251, the code page of Russian users' older text files. Line
// breaks (CR LF, LF, CR, U+2029) become '\n'; form feeds and the object and
// frame marks Qt would take for document structure are dropped. Returns
// nullopt for bytes that are no text in any of these: NUL bytes or other
// control bytes but tab, form feed and the line breaks, or bytes that
// Windows-1251 leaves undefined.
std::optional<QString> decodePlainText(QByteArrayView bytes);

}  // namespace rtf
