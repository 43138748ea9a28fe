/*
 * Exercises single-line edits of a QTextDocument on small texts: inserting a value at a line and
 * column, and deleting a paragraph. Lines and columns count from zero, and an insertion column is
 * an offset from the line's start in CR LF text, so it may run over into later lines. The
 * parameterised cases compare the plain text afterwards. The remaining tests build documents
 * through a cursor where character or paragraph formats matter, because plain text would not show
 * a lost format.
 */
#include "report/filling/LineEditing.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using reportdoc::deleteLine;
using reportdoc::InsertTextAt;

namespace {

QString lines(const QTextDocument& document) { return document.toPlainText(); }

struct InsertCase {
    const char* title;
    int line;
    int column;
    const char* expected;
};

class InsertTextAtCase : public ::testing::TestWithParam<InsertCase> {};

// Lines "abcd", "ef", "", "ghij": in CR LF text the lines start at 0, 6, 10, 12.
TEST_P(InsertTextAtCase, CountsLineBreaksAsTwoCharacters)
{
    const InsertCase& p = GetParam();
    QTextDocument document;
    document.setPlainText("abcd\nef\n\nghij");
    InsertTextAt(document, p.line, p.column, "#");
    EXPECT_EQ(lines(document), QString::fromUtf8(p.expected)) << p.title;
}

INSTANTIATE_TEST_SUITE_P(
    Places, InsertTextAtCase,
    ::testing::Values(InsertCase{"start", 0, 0, "#abcd\nef\n\nghij"},
                      InsertCase{"inside a line", 3, 2, "abcd\nef\n\ngh#ij"},
                      InsertCase{"end of a line", 1, 2, "abcd\nef#\n\nghij"},
                      InsertCase{"past a short line: into the next ones", 1, 8,
                                 "abcd\nef\n\ngh#ij"},
                      InsertCase{"between CR and LF: the next line's start", 0, 5,
                                 "abcd\n#ef\n\nghij"},
                      InsertCase{"an empty line", 2, 0, "abcd\nef\n#\nghij"},
                      InsertCase{"a line after the last one counts as empty", 9, 0,
                                 "abcd\nef\n\nghij#"},
                      InsertCase{"beyond the end of the text", 3, 40, "abcd\nef\n\nghij#"}));

TEST(InsertTextAt, TakesTheFormatOfTheInsertionPointAndCountsEarlierInsertions)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("a = ", bold);
    cursor.insertText("; b = ", QTextCharFormat());
    InsertTextAt(document, 0, 4, "12,50");
    // The first value added five characters before this point, so template column 10 has become 10
    // + 5 = 15.
    InsertTextAt(document, 0, 15, "3");  // column 10 of the template, after the first value
    EXPECT_EQ(lines(document), "a = 12,50; b = 3");
    QTextCursor probe(&document);
    // A cursor's charFormat() describes the character before it: position 5 reads the "1" of
    // "12,50", position 16 the final "3".
    probe.setPosition(5);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    probe.setPosition(16);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
}

struct DeleteCase {
    const char* title;
    int line;
    const char* expected;
};

class DeleteLineCase : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteLineCase, RemovesTheLineWithItsBreak)
{
    const DeleteCase& p = GetParam();
    QTextDocument document;
    document.setPlainText("one\ntwo\nthree");
    deleteLine(document, p.line);
    EXPECT_EQ(lines(document), QString::fromUtf8(p.expected)) << p.title;
}

// The last line has no break after it, so the one before it has to go, or an empty paragraph would
// remain. Line numbers outside the document change nothing.
INSTANTIATE_TEST_SUITE_P(Lines, DeleteLineCase,
                         ::testing::Values(DeleteCase{"first", 0, "two\nthree"},
                                           DeleteCase{"middle", 1, "one\nthree"},
                                           DeleteCase{"last", 2, "one\ntwo"},
                                           DeleteCase{"beyond the end", 3, "one\ntwo\nthree"},
                                           DeleteCase{"negative", -1, "one\ntwo\nthree"}));

// Removing a break merges two blocks that may differ in format, so the centred paragraph must keep
// its alignment both when the line above it goes and when it becomes the only one.
TEST(DeleteLine, LeavesTheOtherParagraphsTheirFormat)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertText("title");
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText("body");
    cursor.insertBlock(centred);
    cursor.insertText("centred");

    deleteLine(document, 1);
    ASSERT_EQ(document.blockCount(), 2);
    EXPECT_EQ(document.lastBlock().text(), "centred");
    EXPECT_EQ(document.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);

    deleteLine(document, 0);
    ASSERT_EQ(document.blockCount(), 1);
    EXPECT_EQ(document.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
}

// A QTextDocument keeps at least one block, so here the text goes and an empty paragraph stays.
TEST(DeleteLine, EmptiesTheOnlyLine)
{
    QTextDocument document;
    document.setPlainText("alone");
    deleteLine(document, 0);
    EXPECT_EQ(lines(document), "");
}

}  // namespace
