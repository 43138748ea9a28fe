/*
 * Measures word-wrapped text with QTextLayout and searches for a column width that keeps texts
 * within a number of lines. widthForLines turns the line limit into pixels with linesHeight, then
 * tries widths through wrappedHeight, so both sides of the comparison come from the same layout
 * engine.
 */
#include "ui/WrappedText.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace ui {

std::optional<int> wrappedHeight(const QFont& font, const QString& text, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0;
    bool wordCut = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        // Word wrap never breaks inside a word, so a line wider than the limit means a word did
        // not fit.
        wordCut = wordCut || line.naturalTextWidth() > width;
    }
    layout.endLayout();
    if (wordCut)
        return std::nullopt;
    return static_cast<int>(std::ceil(height));
}

int linesHeight(const QFont& font, int lines)
{
    QTextLayout layout(QStringLiteral("Ag"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // One spare pixel keeps the sample on a single line.
    line.setLineWidth(QFontMetrics(font).horizontalAdvance(layout.text()) + 1);
    const qreal height = line.height();
    layout.endLayout();
    // Rounded up after multiplying: three lines of 14.4 give 44, not 45.
    return static_cast<int>(std::ceil(height * lines));
}

int widthForLines(const QFont& font, const QStringList& texts, int lines, int least)
{
    const int most = linesHeight(font, lines);
    const auto fits = [&](int width) {
        for (const QString& text : texts) {
            const std::optional<int> height = wrappedHeight(font, text, width);
            if (!height || *height > most)
                return false;
        }
        return true;
    };
    if (fits(least))
        return least;
    // Every text on one line fits; the narrowest width that fits lies
    // between (a text takes no more lines at a greater width).
    const QFontMetrics metrics(font);
    int wide = least;
    for (const QString& text : texts)
        wide = std::max(wide, metrics.horizontalAdvance(text) + 1);
    int narrow = least;
    // Bisection: narrow is a width that failed. From 40 and 100 the first try is 70, which becomes
    // wide if it fits, else narrow.
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (fits(middle) ? wide : narrow) = middle;
    }
    return wide;
}

}  // namespace ui
