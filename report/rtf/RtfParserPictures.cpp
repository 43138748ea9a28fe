// The handlers of pictures: a \pict group's words and data become an image
// of the document where the group stands.
#include "report/rtf/RtfParser.h"

#include "report/rtf/RtfError.h"
#include "report/rtf/RtfUnits.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <utility>

namespace rtf::detail {

namespace {

// The bytes a picture of `format` takes for each of its pixels decoded;
// four for a format the header does not tell.
qint64 bytesPerPixel(QImage::Format format)
{
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return std::max(1, bits / 8);
}

// The size shown, in document units: the goal size scaled, or without a
// goal the image's pixels as units.
QSizeF shownSize(const PictureData& picture, const QImage& image)
{
    const auto side = [](int goalTwips, int pixels, int percent) {
        const qreal units = goalTwips > 0 ? goalTwips / kTwipsPerUnit : pixels;
        const qreal scaled = units * (percent > 0 ? percent : 100) / 100.0;
        return std::clamp(scaled, 1.0, static_cast<qreal>(Parser::kMaxPictureSide));
    };
    return {side(picture.goalWidth, image.width(), picture.scaleX),
            side(picture.goalHeight, image.height(), picture.scaleY)};
}

}  // namespace

// {\*\shppict{\pict ...}}: the picture as Word shows it, starred so that
// older readers take the {\nonshppict ...} copy that follows instead (which
// this reader skips). Shown where its parent group is shown.
void Parser::showPictureGroup(int)
{
    if (stack_.size() >= 2 && stack_[stack_.size() - 2].destination == Destination::Body)
        state().destination = Destination::Body;
}

void Parser::beginPicture(int)
{
    if (!inBody()) {
        state().destination = Destination::Skip;
        return;
    }
    state().destination = Destination::Picture;
    picture_.emplace();
    ++pictureCount_;
}

void Parser::setPictureKind(int kind)
{
    if (state().destination == Destination::Picture)
        picture_->kind = static_cast<PictureData::Kind>(kind);
}

// Hexadecimal digits, two a byte, blanks between them allowed (the line
// breaks are gone already). Anything else makes the picture broken.
void Parser::addPictureHex(QByteArrayView text)
{
    PictureData& picture = *picture_;
    for (const char c : text) {
        if (picture.dropped)
            return;
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            if (c != ' ' && c != '\t')
                dropPicture();
            continue;
        }
        if (picture.highNibble < 0) {
            picture.highNibble = digit;
            continue;
        }
        const int byte = picture.highNibble * 16 + digit;
        picture.highNibble = -1;
        if (keepsPictureBytes())
            picture.bytes.append(static_cast<char>(byte));
    }
}

// \binN: the bytes as they are.
void Parser::addPictureBytes(QByteArrayView bytes)
{
    if (picture_->dropped)
        return;
    if (picture_->highNibble >= 0)
        return dropPicture();
    if (keepsPictureBytes())
        picture_->bytes.append(bytes);
}

// False, with the picture dropped, for a kind that is not shown.
bool Parser::keepsPictureBytes()
{
    if (picture_->kind == PictureData::Kind::Other) {
        dropPicture();
        return false;
    }
    return true;
}

void Parser::dropPicture()
{
    picture_->dropped = true;
    picture_->bytes = QByteArray();
}

// The picture's group closed: shown when its data is a whole image.
void Parser::finishPicture()
{
    const std::optional<PictureData> picture = std::exchange(picture_, std::nullopt);
    if (!picture || picture->dropped || picture->highNibble >= 0 || picture->bytes.isEmpty())
        return;
    const QImage image = decodePicture(*picture);
    if (!image.isNull())
        builder_.appendPicture(image, shownSize(*picture, image), state().charFormat);
}

// The image of PNG or JPEG bytes, or a null image for data that is broken
// or larger than kMaxPictureSide on a side. The size is read from the
// header first, so that a picture too large is never decoded; one that
// would take the document's pictures past their memory refuses the
// document.
QImage Parser::decodePicture(const PictureData& picture)
{
    QBuffer buffer;
    buffer.setData(picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture.kind == PictureData::Kind::Png ? "png" : "jpeg");
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {};
    const qint64 decoded = qint64(size.width()) * size.height() * bytesPerPixel(reader.imageFormat());
    if (decoded > maxPictureMemory_ - pictureMemory_)
        throw ReadError(RefusedPicture{pictureCount_, size}, maxPictureMemory_);
    QImage image;
    if (!reader.read(&image))
        return {};
    pictureMemory_ += std::max<qint64>(decoded, image.sizeInBytes());
    return image;
}

}  // namespace rtf::detail
