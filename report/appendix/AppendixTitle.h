#pragma once

#include <QTextCharFormat>
#include <QTextCursor>

class QString;
class QTextDocument;

namespace reportappendix {

// An appendix being written at the end of a report: the cursor, inside one
// edit block that the appendix ends when it is written, and the report's
// body text, its last character format, which the appendix's text takes.
struct AppendixStart {
    QTextCursor cursor;
    QTextCharFormat body;
};

// Begins an appendix at the end of `document`, on a page of its own as every
// appendix begins: its title centred, bold and 2 points larger than the body
// text.
AppendixStart beginAppendix(QTextDocument& document, const QString& title);

}  // namespace reportappendix
