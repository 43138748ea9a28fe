#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace rtftest {

inline const QColor kLightRed(255, 204, 204);

// The texts of the sample table's cells, row by row; '\n' separates the
// paragraphs of a cell.
inline QList<QStringList> tableCellTexts()
{
    return {{"No", "H0, m", "Result"},
            {"first\nsecond", "1,2", QStringLiteral("всплывает")}};
}

// "Before", a table of tableCellTexts(), "After". Its columns are half the
// table, 100 units and the rest; its first row is a bold header, and the
// middle cell of the second row is light red.
inline void fillTableDocument(QTextDocument& document)
{
    const QList<QStringList> texts = tableCellTexts();
    QTextCursor cursor(&document);
    cursor.insertText("Before");

    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 50),
                                      QTextLength(QTextLength::FixedLength, 100),
                                      QTextLength()});
    QTextTable* table = cursor.insertTable(static_cast<int>(texts.size()),
                                           static_cast<int>(texts[0].size()), format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
            cell.insertText(texts[row][column], row == 0 ? bold : QTextCharFormat());
        }
    }
    QTextTableCellFormat lightRed;
    lightRed.setBackground(kLightRed);
    table->cellAt(1, 1).setFormat(lightRed);

    cursor.movePosition(QTextCursor::End);
    cursor.insertText("After");
}

}  // namespace rtftest
