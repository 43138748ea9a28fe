#include "Pictures.h"

#include <QString>

namespace pictures {

QIcon calculator() { return QIcon(QStringLiteral(":/app/calculator.svg")); }
QIcon tickedList() { return QIcon(QStringLiteral(":/app/report.svg")); }
QIcon wellCutaway() { return QIcon(QStringLiteral(":/app/well.svg")); }
QIcon applicationIcon() { return QIcon(QStringLiteral(":/app/icon.svg")); }
QIcon aboutBanner() { return QIcon(QStringLiteral(":/app/banner.svg")); }

}  // namespace pictures
