// The handlers of pictures: a \pict group's words and data become an image
// of the document where the group stands.
#include "report/rtf/RtfParser.h"

#include "report/rtf/RtfUnits.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <utility>

namespace rtf::detail {

namespace {

// The image of PNG or JPEG bytes, or a null image for data that is broken
// or larger than kMaxPictureSide on a side. The size is read from the
// header first, so that an oversized picture is never decoded.
QImage decodePicture(const QByteArray& bytes, PictureData::Kind kind)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind == PictureData::Kind::Png ? "png" : "jpeg");
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > Parser::kMaxPictureSide ||
        size.height() > Parser::kMaxPictureSide)
        return {};
    QImage image;
    return reader.read(&image) ? image : QImage();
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
        if (countPictureBytes(1))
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
    if (countPictureBytes(bytes.size()))
        picture_->bytes.append(bytes);
}

// Counts `count` more bytes of the picture against the document's limit;
// false, with the picture dropped, past it or for a kind that is not shown.
bool Parser::countPictureBytes(qsizetype count)
{
    if (picture_->kind == PictureData::Kind::Other || count > kMaxPictureBytes - pictureBytes_) {
        dropPicture();
        return false;
    }
    pictureBytes_ += count;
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
    const QImage image = decodePicture(picture->bytes, picture->kind);
    if (!image.isNull())
        builder_.appendPicture(image, shownSize(*picture, image), state().charFormat);
}

}  // namespace rtf::detail
