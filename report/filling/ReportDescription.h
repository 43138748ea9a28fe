#pragma once

#include "report/card/ProjectCard.h"
#include "report/rtf/DocumentInfo.h"

class QString;

namespace reportdoc {

// The report's title when no card gives one: its template's title line.
inline constexpr const char* kReportTitle = "Расчет колодца из полимерного материала на всплытие";

// What a report says about itself in its files' properties: the card's
// title (kReportTitle without one), as subject the object and the well
// («Канализация, колодец «К-1»»), the developer as author and the
// organisation as company. An empty card and no well leave the rest empty.
rtf::DocumentInfo describeReport(const reportcard::ProjectCard& card, const QString& wellName);

}  // namespace reportdoc
