#include "report/appendix/DesignAppendix.h"

#include "chart/ChartDescription.h"
#include "chart/StabilityChartPainter.h"
#include "design/DesignSentences.h"
#include "report/appendix/AppendixTitle.h"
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
    auto [cursor, body] = beginAppendix(document, kDesignAppendixTitle);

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
