#include "scheme/SchemeStyle.h"

namespace scheme {

QFont defaultLabelFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace scheme
