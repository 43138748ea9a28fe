#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

// What the print tests read back from a PDF file that Qt wrote.
namespace pdffile {

QByteArray read(const QString& path);
int pageCount(const QByteArray& pdf);
// The page size in points from the first page's media box, or (0, 0).
QSizeF pageSize(const QByteArray& pdf);

}  // namespace pdffile
