/*
 * Puts a cursor at known places of a laid-out document and checks that caretPlace counts lines and
 * columns from 0, by the lines as displayed and not by paragraphs.
 */
#include "report/editor/CaretPlace.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using reporteditor::caretPlace;

namespace {

// A narrow page wraps the long second paragraph over several display lines.
TEST(CaretPlace, CountsWrappedLinesSeparately)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("first\n") + QString(200, QLatin1Char('x')) +
                          QStringLiteral("\nlast"));
    document.setTextWidth(200);
    document.documentLayout()->documentSize();  // lay it out

    QTextCursor cursor(&document);
    EXPECT_EQ(caretPlace(cursor).line, 0);
    EXPECT_EQ(caretPlace(cursor).column, 0);

    cursor.setPosition(3);
    EXPECT_EQ(caretPlace(cursor).column, 3);

    // With a single display line, counting by paragraphs would give the same answers and the test
    // would prove nothing.
    const int wrapped = document.findBlockByNumber(1).layout()->lineCount();
    ASSERT_GT(wrapped, 1);
    cursor.setPosition(document.findBlockByNumber(2).position() + 2);
    EXPECT_EQ(caretPlace(cursor).line, 1 + wrapped);
    EXPECT_EQ(caretPlace(cursor).column, 2);

    const QTextLine secondLine = document.findBlockByNumber(1).layout()->lineAt(1);
    // textStart() counts from the start of its block, so the block's position is added. The column
    // starts again at 0 on a wrapped line.
    cursor.setPosition(document.findBlockByNumber(1).position() + secondLine.textStart() + 1);
    EXPECT_EQ(caretPlace(cursor).line, 2);
    EXPECT_EQ(caretPlace(cursor).column, 1);
}

}  // namespace
