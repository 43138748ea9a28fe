#pragma once

#include "design/DesignAnalysis.h"

#include <QString>

class QTextDocument;

namespace reportappendix {

inline const QString kDesignAppendixTitle = QStringLiteral("Приложение. Запас устойчивости");

// Appends the design answers to the end of a report, on a page of their own:
// the title, the required additional mass and the concrete ballast, the
// critical groundwater level, the chart of n_вс over H0 as a picture, and the
// sensitivity lines. The text takes the report's last character format; the
// picture goes into the document as a PNG image, so the RTF file, the print
// and the PDF carry it.
void appendDesignAppendix(QTextDocument& document, const design::DesignAnalysis& analysis,
                          double ballastDensity);

}  // namespace reportappendix
