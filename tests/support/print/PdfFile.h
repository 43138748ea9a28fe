#pragma once

#include <QByteArray>
#include <QRectF>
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
    QString encoding;  // "image" (kept whole), "jpeg", ...
};

// The images the PDF file at `path` draws, as `pdfimages -list`
// (poppler-utils) lists them; their transparency masks are not counted.
// Fails the test when pdfimages cannot run.
std::vector<PdfImage> images(const QString& path);

// A word of the text layer and where it stands on its page, in millimetres
// from the page's top-left corner, as `pdftotext -bbox` finds it.
struct PdfWord {
    int page = 0;  // from 1
    QRectF box;
    QString text;
};
std::vector<PdfWord> words(const QString& path);

// The words of `page` whose middle lies in `area` (millimetres), in reading
// order, joined by blanks.
QString textIn(const std::vector<PdfWord>& words, int page, const QRectF& area);

// The XMP packet of the document (its uncompressed metadata stream), empty
// when it has none.
QString xmpPacket(const QByteArray& pdf);

// An entry of the document information ("Title", "Author", "Subject") as
// `pdfinfo` reads it from the file's last version; empty when there is none.
QString documentInformation(const QString& path, const QString& entry);

// The XMP packet the file's last version names, as `pdfinfo -meta` prints it.
QString currentXmp(const QString& path);

// The fonts as `pdffonts` lists them: name and whether it is embedded.
struct PdfFont {
    QString name;
    bool embedded = false;
};
std::vector<PdfFont> fonts(const QString& path);

}  // namespace pdffile
