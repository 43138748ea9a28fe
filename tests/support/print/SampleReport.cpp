#include "tests/support/print/SampleReport.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

QTextCharFormat font(const char* family, qreal points, bool bold = false, bool italic = false,
                     const QColor& colour = Qt::black)
{
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(family)});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setForeground(colour);
    return format;
}

void paragraph(QTextCursor& cursor, Qt::Alignment alignment, const QTextCharFormat& format,
               const QString& text)
{
    QTextBlockFormat block;
    block.setAlignment(alignment);
    block.setBottomMargin(4);
    if (cursor.position() > 0)
        cursor.insertBlock(block, format);
    else
        cursor.setBlockFormat(block);
    cursor.insertText(text, format);
}

void section(QTextCursor& cursor, int number)
{
    const QString n = QString::number(number);
    paragraph(cursor, Qt::AlignLeft, font("Arial", 12, true),
              QStringLiteral("%1. Определение выталкивающей силы").arg(n));
    paragraph(cursor, Qt::AlignJustify, font("Times New Roman", 11),
              QStringLiteral("Уровень грунтовых вод находится в пределах цилиндрической части "
                             "колодца. Выталкивающая сила равна весу воды в объеме погруженной "
                             "части колодца; собственный вес колодца и вес грунта на его уступах "
                             "препятствуют всплытию, а сила трения грунта по боковой "
                             "поверхности удерживает колодец на месте."));
    paragraph(cursor, Qt::AlignCenter, font("Times New Roman", 12, false, true),
              QStringLiteral("F = γw · π · D² / 4 · (H − H0) = 10 · 3,1416 · 1,0² / 4 · 1,5 = "
                             "11,781 кН"));
    paragraph(cursor, Qt::AlignLeft, font("Arial", 10),
              QStringLiteral("Вес колодца Gk = 4,7110 кН; вес грунта Gгр = 2,0350 кН; "
                             "сила трения T = 26,930 кН."));
    paragraph(cursor, Qt::AlignCenter, font("Times New Roman", 12, false, true),
              QStringLiteral("nвс = T / (F − Gk − Gгр) = 26,930 / (11,781 − 4,7110 − 2,0350) = "
                             "5,3486"));
    paragraph(cursor, Qt::AlignRight, font("Arial", 11, true, false, QColor(0xb0, 0x10, 0x10)),
              QStringLiteral("Условие nвс > 1,5 выполняется (раздел %1)").arg(n));
}

}  // namespace

std::unique_ptr<QTextDocument> sampleReport(int sections)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    paragraph(cursor, Qt::AlignCenter, font("Arial", 14, true),
              QStringLiteral("Проверка устойчивости колодца из полимерного материала на "
                             "всплытие"));
    for (int number = 1; number <= sections; ++number)
        section(cursor, number);
    return document;
}
