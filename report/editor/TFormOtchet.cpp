#include "TFormOtchet.h"

TFormOtchet* FormOtchet = nullptr;

TFormOtchet::TFormOtchet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOtchet"));
    setWindowTitle(QStringLiteral("Отчет "));
    resize(936, 640);
}
