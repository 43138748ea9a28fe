#pragma once

#include <QStringList>

#include <optional>

class QFont;

namespace ui {

// The height `text` takes in `font` when it is wrapped at its blanks into
// lines of `width` pixels, as Qt's views draw the text of a cell; nothing
// when a word of it is wider than `width` and would be cut.
std::optional<int> wrappedHeight(const QFont& font, const QString& text, int width);

// The height of `lines` lines of `font`, as wrappedHeight counts them.
int linesHeight(const QFont& font, int lines);

// The narrowest width, `least` or more, into which each of `texts` wraps in
// at most `lines` lines of `font`.
int widthForLines(const QFont& font, const QStringList& texts, int lines, int least);

}  // namespace ui
