#pragma once

#include "report/card/ProjectCard.h"

class QSettings;

namespace reporteditor {

// The project card and the state of «Рамка и штамп», kept in the program's
// settings between runs, under the group "stamp" with the card file's keys.
reportcard::ProjectCard loadCard(const QSettings& settings);
void saveCard(QSettings& settings, const reportcard::ProjectCard& card);

bool loadStampOn(const QSettings& settings);
void saveStampOn(QSettings& settings, bool on);

}  // namespace reporteditor
