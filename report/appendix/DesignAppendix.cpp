#include "report/appendix/DesignAppendix.h"

#include "chart/ChartDescription.h"
#include "chart/StabilityChartPainter.h"
#include "design/DesignSentences.h"
#include "report/rtf/DocumentPictures.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace reportappendix {

namespace {

// The chart is drawn at twice its screen resolution so that it prints sharp.
constexpr qreal kChartPixelRatio = 2;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void appendDesignAppendix(QTextDocument& document, const design::DesignAnalysis& analysis,
                          double ballastDensity)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat body = cursor.charFormat();
    cursor.beginEditBlock();

    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignHCenter);
    titleBlock.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    titleBlock.setBottomMargin(8);
    QTextCharFormat title = body;
    title.setFontWeight(QFont::Bold);
    if (body.fontPointSize() > 0)
        title.setFontPointSize(body.fontPointSize() + 2);
    cursor.insertBlock(titleBlock, title);
    cursor.insertText(kDesignAppendixTitle, title);

    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::AlignJustify);
    paragraph.setBottomMargin(4);
    const auto line = [&](const QString& content) {
        cursor.insertBlock(paragraph, body);
        cursor.insertText(content, body);
    };
    line(text(design::requiredMassSentence(analysis.mass)));
    line(text(design::concreteBallastSentence(analysis.mass, ballastDensity)));
    line(text(design::criticalLevelSentence(analysis.level)));

    if (analysis.accepted) {
        QTextBlockFormat pictureBlock;
        pictureBlock.setAlignment(Qt::AlignHCenter);
        cursor.insertBlock(pictureBlock, body);
        const QImage picture = chart::renderStabilityChart(analysis.chart, chart::kChartImageSize,
                                                           kChartPixelRatio);
        if (!picture.isNull())
            rtf::insertPicture(cursor, picture, QSizeF(chart::kChartImageSize));
        line(text(chart::describeStabilityChart(analysis.chart, analysis.level)) +
             QStringLiteral("."));

        line(text(design::sensitivityHeading()));
        for (const design::SensitivityRow& row : analysis.sensitivity)
            line(text(design::sensitivitySentence(row)));
    }
    cursor.endEditBlock();
}

}  // namespace reportappendix
