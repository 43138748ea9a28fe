#include "ui/ProgramSettings.h"

namespace ui {

QSettings programSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("flotation"),
                     QStringLiteral("flotation"));
}

}  // namespace ui
