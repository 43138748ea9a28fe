#include "chart/ChartStyle.h"

#include <QStringList>

namespace chart {

QFont defaultChartFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

}  // namespace chart
