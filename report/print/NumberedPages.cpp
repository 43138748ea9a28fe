#include "report/print/NumberedPages.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace reportpage {

namespace {

// The foot at the bottom of the band: its text and the room above it.
constexpr qreal kFootHeightMm = 8;
constexpr qreal kFootPoints = 9;

QString footText(int index, int count)
{
    return QStringLiteral("Стр. %1 из %2").arg(index + 1).arg(count);
}

}  // namespace

PagePlan NumberedPages::plan(const PagePlan& plain, const QPageLayout&) const
{
    PagePlan plan = plain;
    plan.firstPageTextBottom -= kFootHeightMm;
    plan.laterPageTextBottom -= kFootHeightMm;
    return plan;
}

void NumberedPages::paint(QPainter& painter, const PageFrame& frame, int index, int count) const
{
    const qreal bottom = frame.printable.height();
    const qreal foot = frame.pixels(kFootHeightMm);
    const QRectF place(frame.laterPageText.x(), bottom - foot, frame.textWidth, foot);
    QFont font(QString::fromLatin1(defaultFontFamily));
    font.setPointSizeF(kFootPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(place, Qt::AlignHCenter | Qt::AlignBottom, footText(index, count));
}

}  // namespace reportpage
