#include "report/rtf/DocumentPictures.h"

#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace rtf {

namespace {

// Resource names are never written to a file: a counter over the whole run
// keeps them apart, also between documents whose pictures are copied from
// one into the other.
QUrl newPictureName()
{
    static std::atomic<quint64> count{0};
    return QUrl(QStringLiteral("picture:%1").arg(++count));
}

}  // namespace

QTextImageFormat addPicture(QTextDocument& document, const QImage& image, QSizeF size)
{
    const QUrl name = newPictureName();
    document.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    const QSizeF shown = size.isEmpty() ? image.deviceIndependentSize() : size;
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    return format;
}

void insertPicture(QTextCursor& cursor, const QImage& image, QSizeF size)
{
    QTextCharFormat format = cursor.charFormat();
    format.merge(addPicture(*cursor.document(), image, size));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QImage pictureImage(const QTextDocument& document, const QTextImageFormat& format)
{
    if (format.name().isEmpty())
        return {};
    const QVariant resource =
        document.resource(QTextDocument::ImageResource, QUrl::fromEncoded(format.name().toUtf8()));
    switch (resource.typeId()) {
    case QMetaType::QImage:
        return resource.value<QImage>();
    case QMetaType::QPixmap:
        return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray:
        return QImage::fromData(resource.toByteArray());
    default:
        return {};
    }
}

void copyPictures(const QTextDocument& from, QTextDocument& to, int begin, int end)
{
    if (end < 0)
        end = from.characterCount();
    for (QTextBlock block = from.findBlock(begin); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name = QUrl::fromEncoded(format.toImageFormat().name().toUtf8());
            const QVariant image = from.resource(QTextDocument::ImageResource, name);
            if (image.isValid())
                to.addResource(QTextDocument::ImageResource, name, image);
        }
    }
}

QSizeF pictureSize(const QImage& image, const QTextImageFormat& format)
{
    const QSizeF own = image.deviceIndependentSize();
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    if (hasWidth && hasHeight)
        return {format.width(), format.height()};
    if (own.isEmpty())
        return own;
    if (hasWidth)
        return {format.width(), format.width() * own.height() / own.width()};
    if (hasHeight)
        return {format.height() * own.width() / own.height(), format.height()};
    return own;
}

}  // namespace rtf
