#include "report/filling/ReportDescription.h"

#include <QString>
#include <QStringList>

namespace reportdoc {

rtf::DocumentInfo describeReport(const reportcard::ProjectCard& card, const QString& wellName)
{
    QStringList subject;
    if (!card.object.empty())
        subject << QString::fromStdString(card.object);
    if (!wellName.isEmpty())
        subject << QStringLiteral("колодец «%1»").arg(wellName);
    return {card.title.empty() ? QString::fromUtf8(kReportTitle) : QString::fromStdString(card.title),
            subject.join(QStringLiteral(", ")), QString::fromStdString(card.developer),
            QString::fromStdString(card.organization)};
}

}  // namespace reportdoc
