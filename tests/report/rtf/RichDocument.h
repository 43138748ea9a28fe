/*
 * Builds a sample document for the RTF tests and turns Qt formats into strings they can compare.
 * fillRichDocument writes five paragraphs through one cursor, each run of text taking its format
 * from a common base. The describe functions give one line per format, so a failed comparison
 * shows which property differs. The document passed in should be empty, since the first paragraph
 * goes into the block it already has.
 */
#pragma once

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

namespace rtftest {

// The format properties the editor lets the user set, in a form gtest prints.
inline std::string describe(const QTextCharFormat& f)
{
    // Only the first family is shown; a format without one gives an empty name here, not an error.
    const QStringList families = f.fontFamilies().toStringList();
    return QStringLiteral("%1 %2pt w%3%4 u%5%6 fg:%7 bg:%8 v%9")
        .arg(families.value(0))
        .arg(f.fontPointSize())
        .arg(f.fontWeight())
        .arg(f.fontItalic() ? " italic" : "")
        .arg(f.underlineStyle())
        .arg(f.fontStrikeOut() ? " strike" : "")
        .arg(f.foreground().style() == Qt::NoBrush ? "auto" : f.foreground().color().name())
        .arg(f.background().style() == Qt::NoBrush ? "none" : f.background().color().name())
        .arg(f.verticalAlignment())
        .toStdString();
}

inline std::string describe(const QTextBlockFormat& f)
{
    // The mask drops the vertical alignment flags, so that only left, right, centre or justify is
    // compared.
    return QStringLiteral(
               "align %1 left %2 right %3 first %4 before %5 after %6 break %7 line %8/%9")
        .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
        .arg(f.leftMargin())
        .arg(f.rightMargin())
        .arg(f.textIndent())
        .arg(f.topMargin())
        .arg(f.bottomMargin())
        .arg(int(f.pageBreakPolicy()))
        .arg(f.lineHeight())
        .arg(f.lineHeightType())
        .toStdString();
}

// A document with every format the codec carries, in Russian and Latin text.
inline void fillRichDocument(QTextDocument& document)
{
    QTextCursor cursor(&document);
    QTextCharFormat base;
    base.setFontFamilies({"Times New Roman"});
    base.setFontPointSize(12);

    // Each call changes a fresh copy of base, so the italic of one run does not carry over into
    // the next.
    const auto with = [&](auto change) {
        QTextCharFormat format = base;
        change(format);
        return format;
    };
    QTextBlockFormat title;
    title.setAlignment(Qt::AlignHCenter);
    title.setBottomMargin(8);
    // A new document already has one empty block. Formatting it, rather than inserting another,
    // avoids an empty paragraph before the title.
    cursor.setBlockFormat(title);
    cursor.insertText("Проверка колодца на всплытие", with([](QTextCharFormat& f) {
                          f.setFontWeight(QFont::Bold);
                          f.setFontPointSize(16);
                      }));

    QTextBlockFormat body;
    body.setAlignment(Qt::AlignJustify);
    body.setLeftMargin(24);
    body.setRightMargin(12);
    // A hanging indent: the first line starts at 24 - 12 = 12, the others at 24.
    body.setTextIndent(-12);
    body.setTopMargin(4);
    body.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    cursor.insertBlock(body, base);
    cursor.insertText("Обычный, ", base);
    cursor.insertText("курсив, ", with([](QTextCharFormat& f) { f.setFontItalic(true); }));
    cursor.insertText("underline, ", with([](QTextCharFormat& f) { f.setFontUnderline(true); }));
    cursor.insertText("волна, ", with([](QTextCharFormat& f) {
        f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    }));
    cursor.insertText("зачеркнуто, ", with([](QTextCharFormat& f) { f.setFontStrikeOut(true); }));
    cursor.insertText("красный ",
                      with([](QTextCharFormat& f) { f.setForeground(QColor(200, 0, 0)); }));
    cursor.insertText("на желтом", with([](QTextCharFormat& f) {
        // Black set on purpose is not the same as no colour: describe gives "#000000" here and
        // "auto" for base.
        f.setForeground(QColor(0, 0, 0));
        f.setBackground(QColor(255, 255, 0));
    }));
    cursor.insertText(" m", base);
    cursor.insertText("3", with([](QTextCharFormat& f) {
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    }));
    cursor.insertText(" n", base);
    cursor.insertText("вс", with([](QTextCharFormat& f) {
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    }));
    cursor.insertText(" Arial 9,5", with([](QTextCharFormat& f) {
        f.setFontFamilies({"Arial"});
        // RTF sizes are whole half-points, so 9.5 pt is the odd value 19.
        f.setFontPointSize(9.5);
    }));

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setLineHeight(20, QTextBlockFormat::MinimumHeight);
    cursor.insertBlock(right, base);
    // Braces and the backslash are RTF syntax and survive only if escaped. The line separator
    // breaks the line inside the paragraph, so this stays one block.
    cursor.insertText(QString::fromUtf8("γ = 1,8 т/м³ — «№ 5» {x} \\ end\tтаб") +
                          QChar::LineSeparator + "вторая строка",
                      base);

    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    left.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    left.setLineHeight(30, QTextBlockFormat::FixedHeight);
    // No text carries the size of 20 here; it lives only in the character format of the block
    // itself.
    cursor.insertBlock(left,
                       with([](QTextCharFormat& f) { f.setFontPointSize(20); }));  // empty line
    // A default block format, so that the page break and the fixed line height above end with
    // their paragraph.
    cursor.insertBlock(QTextBlockFormat(), base);
    // The last character lies beyond U+FFFF: QString holds it as two UTF-16 units, which must stay
    // together through RTF.
    cursor.insertText("Символы: ☺ \xF0\x9F\x98\x80", base);
}

}  // namespace rtftest
