#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <vector>

// What the print tests read back from a PDF file that Qt wrote.
namespace pdffile {

QByteArray read(const QString& path);
int pageCount(const QByteArray& pdf);
// The page size in points from the first page's media box, or (0, 0).
QSizeF pageSize(const QByteArray& pdf);
struct PdfImage {
    int page = 0;
    QSize pixels;
    int xPpi = 0;  // pixels per inch as drawn on the page
    int yPpi = 0;
};

// The images the PDF file at `path` draws, as `pdfimages -list`
// (poppler-utils) lists them; their transparency masks are not counted.
// Fails the test when pdfimages cannot run.
std::vector<PdfImage> images(const QString& path);

}  // namespace pdffile
