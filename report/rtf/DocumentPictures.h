#pragma once

#include <QSizeF>
#include <QString>
#include <QTextImageFormat>

class QImage;
class QTextCursor;
class QTextDocument;

namespace rtf {

// Pictures in a report document. A picture is an image resource of the
// document (QTextDocument::ImageResource) shown by a QTextImageFormat that
// names it; the document keeps the image for as long as it is not cleared,
// and copies made with QTextDocument::clone (the printed page) share it.
// Sizes are in document units, 1/96 inch (RtfUnits.h), the units the text
// layout gives an image format's width and height.

// Adds `image` to `document` under a name no other picture of the program
// has and returns the format that shows it `size` large; an empty `size`
// shows it at its own size, one pixel a unit.
QTextImageFormat addPicture(QTextDocument& document, const QImage& image, QSizeF size = {});

// Inserts `image` as a picture at the cursor, `size` large (see addPicture),
// in the cursor's character format otherwise. The way to put a picture into
// a report: the RTF writer saves it and the printed page and PDF show it.
void insertPicture(QTextCursor& cursor, const QImage& image, QSizeF size = {});

// The image `format` shows, as the document's layout finds it: a QImage,
// QPixmap or encoded image resource. Null when the document has none.
QImage pictureImage(const QTextDocument& document, const QTextImageFormat& format);

// Gives `to` the images of the pictures `from` shows between the positions
// `begin` and `end`, under the names `from` keeps them under: a copy of that
// text (QTextDocumentFragment, which takes no resources along) then shows
// them.
void copyPictures(const QTextDocument& from, QTextDocument& to, int begin = 0, int end = -1);

// The size the layout gives `image` shown by `format`: the format's width
// and height, one of them from the image's proportions when the format
// gives only the other, the image's own size when it gives neither.
QSizeF pictureSize(const QImage& image, const QTextImageFormat& format);

}  // namespace rtf
