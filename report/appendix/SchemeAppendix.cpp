#include "report/appendix/SchemeAppendix.h"

#include "report/appendix/AppendixTitle.h"
#include "report/rtf/DocumentPictures.h"

#include <QImage>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace reportappendix {

QSizeF schemePictureSize(const QSizeF& picture)
{
    if (picture.width() <= kLargestSchemePicture.width() &&
        picture.height() <= kLargestSchemePicture.height())
        return picture;
    return picture.scaled(kLargestSchemePicture, Qt::KeepAspectRatio);
}

void appendSchemeAppendix(QTextDocument& document, const QImage& drawing,
                          const QString& description)
{
    auto [cursor, body] = beginAppendix(document, kSchemeAppendixTitle);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred, body);
    rtf::insertPicture(cursor, drawing, schemePictureSize(drawing.deviceIndependentSize()));
    centred.setTopMargin(4);
    cursor.insertBlock(centred, body);
    cursor.insertText(description, body);
    cursor.endEditBlock();
}

}  // namespace reportappendix
