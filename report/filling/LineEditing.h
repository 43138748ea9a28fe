#pragma once

#include <QString>

class QTextDocument;

// Line and column arithmetic of the report document. A line is a paragraph
// (QTextBlock) and the report's positions are given as (line, column) pairs
// counted in a text whose line breaks are two characters (CR LF). A column
// past the end of a short line therefore runs on into the following lines,
// and a line past the last one counts as empty; these functions reproduce that
// arithmetic on a QTextDocument, whose paragraphs are separated by one
// character.
namespace reportdoc {

// Inserts plain text at column `column` of line `line`, in the character
// format the document has at that place. Nothing is removed or replaced. A
// place beyond the end of the document puts the text at the end.
void InsertTextAt(QTextDocument& document, int line, int column, const QString& text);

// Removes line `line` with its line break; the lines below move up by one.
// An index the document does not have changes nothing.
void deleteLine(QTextDocument& document, int line);

// The document position that column `column` of line `line` denotes.
int positionOf(const QTextDocument& document, int line, int column);

}  // namespace reportdoc
