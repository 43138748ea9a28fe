#pragma once

#include <QSizeF>
#include <QString>

class QImage;
class QTextDocument;

namespace reportappendix {

inline const QString kSchemeAppendixTitle = QStringLiteral("Приложение. Рисунок колодца");

// The largest a picture of the appendix is shown, in document units (1/96
// inch): 170 by 225 mm, which every report page holds under the title,
// also inside the frame of stamped pages.
inline constexpr QSizeF kLargestSchemePicture{642.5, 850.4};

// The size `picture` is shown at: its own (one pixel a unit, as on the
// screen) when that fits kLargestSchemePicture, otherwise scaled down to fit
// with its proportions kept.
QSizeF schemePictureSize(const QSizeF& picture);

// Appends the well's dimensioned drawing to the end of a report, on a page
// of its own, as every appendix begins: the title, the drawing as a picture
// at schemePictureSize of its size in its own pixels (a picture of a device
// pixel ratio above 1, drawn finer, keeps every pixel it has), centred, and
// `description` under it. The text takes
// the report's last character format; the picture goes into the document as
// a PNG image, so the RTF file, the print and the PDF carry it.
void appendSchemeAppendix(QTextDocument& document, const QImage& drawing,
                          const QString& description);

}  // namespace reportappendix
