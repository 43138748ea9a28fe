#pragma once

#include <QMarginsF>

#include <optional>

class QTextDocument;

namespace rtf {

// The page margins a document is saved with, in millimetres. They are kept
// beside the document rather than in its root frame, so that they do not
// change how the editor lays the text out on screen. The reader records the
// margins of the file it read; a document without them is saved with the
// printed report's 10 mm on every side.
inline constexpr double kDefaultPageMarginMm = 10.0;

QMarginsF pageMargins(const QTextDocument& document);
void setPageMargins(QTextDocument& document, const QMarginsF& millimetres);
void clearPageMargins(QTextDocument& document);
// The margins the document holds, or nothing when it holds none.
std::optional<QMarginsF> storedPageMargins(const QTextDocument& document);

}  // namespace rtf
