#include "report/print/StampedPages.h"

#include "report/print/PrintError.h"
#include "report/print/SheetDrawing.h"
#include "report/print/TitleBlock.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>

namespace reportpage {

namespace {

// Room between the frame's lines and the text, the logo and the rule.
constexpr qreal kInsideFrameMm = 5;
// The logo's top below the frame's top line.
constexpr qreal kLogoTopMm = 3;
// Room between the text and the title block below it.
constexpr qreal kAboveBlockMm = 3;

QRectF frameOf(const QSizeF& paper) { return QRectF(QPointF(), paper) - kSheetFrameMm; }

}  // namespace

StampedPages::StampedPages(reportcard::ProjectCard card) : card_(std::move(card))
{
    if (card_.logo.empty())
        return;
    const QString path = QString::fromStdString(card_.logo);
    QImageReader reader(path);
    if (reader.read(&logo_))
        return;
    const QString reason = QFileInfo::exists(path)
                               ? QStringLiteral("это не картинка в формате PNG, JPEG или BMP")
                               : QStringLiteral("такого файла нет");
    logoProblem_ = QStringLiteral("Не удалось прочитать логотип «%1» из карточки штампа: %2.")
                       .arg(QDir::toNativeSeparators(path), reason);
}

PagePlan StampedPages::plan(const PagePlan& plain, const QPageLayout& layout) const
{
    if (!logoProblem_.isEmpty())
        throw PrintError(logoProblem_.toStdString());
    const QRectF frame = frameOf(layout.fullRect(QPageLayout::Millimeter).size());
    const QPointF band = layout.paintRect(QPageLayout::Millimeter).topLeft();
    const qreal textLeft = frame.left() + kInsideFrameMm;
    const qreal textRight = frame.right() - kInsideFrameMm;

    // The logo keeps its size and its distance above the rule and the text,
    // against the frame's top right.
    PagePlan plan;
    plan.logo = QRectF(QPointF(textRight - plain.logo.width(), frame.top() + kLogoTopMm),
                       plain.logo.size());
    const qreal ruleBelowLogo = plain.rule.top() - plain.logo.top();
    const qreal textBelowLogo = plain.firstPageText.y() - plain.logo.top();
    plan.rule = QRectF(textLeft, plan.logo.top() + ruleBelowLogo, textRight - textLeft,
                       plain.rule.height());
    plan.firstPageText = QPointF(textLeft, plan.logo.top() + textBelowLogo);
    plan.laterPageText = QPointF(textLeft, frame.top() + kInsideFrameMm);
    plan.textWidth = textRight - textLeft;
    plan.firstPageTextBottom = frame.bottom() - kFirstSheetBlockMm.height() - kAboveBlockMm;
    plan.laterPageTextBottom = frame.bottom() - kLaterSheetBlockMm.height() - kAboveBlockMm;
    // What reaches beyond the text's width stays inside the frame's lines.
    plan.reachLeft = frame.left() + kThickLineMm;
    plan.reachRight = frame.right() - kThickLineMm;

    // From the page's corner to the band's.
    plan.logo.translate(-band);
    plan.rule.translate(-band);
    plan.firstPageText -= band;
    plan.laterPageText -= band;
    plan.firstPageTextBottom -= band.y();
    plan.laterPageTextBottom -= band.y();
    plan.reachLeft -= band.x();
    plan.reachRight -= band.x();
    return plan;
}

void StampedPages::paint(QPainter& painter, const PageFrame& frame, int index, int count) const
{
    SheetDrawing sheet(painter, frame);
    const QRectF sheetFrame = frameOf(frame.pageMm());
    sheet.box(sheetFrame, SheetLine::Thick);
    drawSideColumns(sheet, sheetFrame.bottomLeft());
    if (index == 0)
        drawFirstSheetBlock(sheet, sheetFrame.bottomRight(), card_, count);
    else
        drawLaterSheetBlock(sheet, sheetFrame.bottomRight(), card_, index + 1);
}

}  // namespace reportpage
