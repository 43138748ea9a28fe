// Pictures in RTF: what the writer makes of a document's pictures reads back
// as the same pictures, pictures as Word and LibreOffice write them are read,
// and picture data that cannot be shown is left out with the text around it
// kept.
#include "report/rtf/DocumentPictures.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"

#include "tests/report/rtf/RtfTestSupport.h"
#include "tests/support/PictureDocuments.h"

#include <QImageWriter>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

using picturetest::pngBytes;
using picturetest::samplePicture;
using picturetest::shownPictures;
using rtftest::blockTexts;

// Qt's text of a block has this one character, U+FFFC, wherever an inline picture stands.
const QString kObject(QChar::ObjectReplacementCharacter);

// Breaks the hex digits into lines of 100. The step is 101 because each inserted line break moves
// the rest along by one: 250 digits get breaks at 100 and 201, giving lines of 100, 100 and 50. No
// break is added at the end.
QByteArray hexLines(const QByteArray& bytes)
{
    QByteArray hex = bytes.toHex();
    for (qsizetype at = 100; at < hex.size(); at += 101)
        hex.insert(at, '\n');
    return hex;
}

// "before " + `picture` + "after" in one paragraph.
QByteArray documentWith(const QByteArray& picture)
{
    // The blank after \pard only ends the control word; the one after "before" is text and has to
    // survive whether or not the picture does.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard before " + picture + "after\\par}";
}

// The picture is a function, so its bytes are put together when the test runs and not when the
// cases are listed.
struct ReadCase {
    const char* name;
    std::function<QByteArray()> picture;
    QSizeF shown;  // empty: the picture is left out
};

class ReadsPicture : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsPicture, ShowsItAtItsSizeOrLeavesItOutKeepingTheText)
{
    // The same picture that kPng encodes. PNG loses nothing, so the image read back can be
    // compared pixel by pixel.
    const QImage image = samplePicture(40, 30);
    QTextDocument document;
    rtf::readDocument(documentWith(GetParam().picture()), document);

    const auto pictures = shownPictures(document);
    // A case that gives {} as its size holds an invalid QSizeF, which counts as empty. The text
    // must then close up with no picture character left in it.
    if (GetParam().shown.isEmpty()) {
        EXPECT_EQ(blockTexts(document), QStringList{"before after"});
        EXPECT_TRUE(pictures.empty());
        return;
    }
    EXPECT_EQ(blockTexts(document), QStringList{"before " + kObject + "after"});
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, image);
    EXPECT_EQ(pictures[0].size, GetParam().shown);
}

const QByteArray kPng = pngBytes(samplePicture(40, 30));

// Goal sizes are in twips, 1440 to the inch, and shown sizes in units of 1/96 inch, so 15 twips
// make one unit. Without a goal, each pixel is one unit. The cases expected to show nothing have
// damaged data, a kind that is not read, or a place whose content is skipped.
INSTANTIATE_TEST_SUITE_P(
    RtfPictures, ReadsPicture,
    testing::Values(
        ReadCase{"HexWithGoalSizeInTwips",
                 [] {
                     // The goal decides, not the 40 × 30 pixels: 1200 / 15 = 80 wide and 450 / 15
                     // = 30 high.
                     return "{\\pict\\pngblip\\picw40\\pich30\\picwgoal1200\\pichgoal450\n" +
                            hexLines(kPng) + "}";
                 },
                 {80, 30}},
        ReadCase{"UpperCaseHexWithBlanksAndNoGoalAtItsPixels",
                 [] { return "{\\pict\\pngblip " + kPng.toHex(' ').toUpper() + "}"; },
                 {40, 30}},
        ReadCase{"BinaryData",
                 [] {
                     // The number after \bin counts the raw bytes after the single blank. They may
                     // contain braces and backslashes, so the reader has to take them by count and
                     // not parse them.
                     return "{\\pict\\pngblip\\picwgoal600\\pichgoal450\\bin" +
                            QByteArray::number(kPng.size()) + " " + kPng + "}";
                 },
                 {40, 30}},
        // Word: the PNG behind \*\shppict with its properties and id in
        // starred groups, a metafile copy for older readers behind it.
        ReadCase{"WordShapePictureScaledAndItsMetafileCopySkipped",
                 [] {
                     // The goal of 600 × 450 twips is 40 × 30 units; scaled by 50 and 200 percent
                     // it becomes 20 × 60. The \picw and \pich values differ from the pixels of
                     // the PNG and have no effect on the result.
                     return "{\\*\\shppict{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn "
                            "shapeType}{\\sv 75}}}\\picscalex50\\picscaley200\\piccropl0"
                            "\\picw1058\\pich794\\picwgoal600\\pichgoal450\\pngblip"
                            "\\bliptag-1{\\*\\blipuid 00ff00ff00ff00ff}" +
                            hexLines(kPng) +
                            "}}{\\nonshppict{\\pict\\wmetafile8\\picw1058\\pich794 "
                            "010009000003}}";
                 },
                 {20, 60}},
        ReadCase{"OddNumberOfHexDigits", [] { return "{\\pict\\pngblip " + kPng.toHex() + "0}"; },
                 {}},
        ReadCase{"NoHexDigits",
                 [] {
                     // One wrong digit in the middle is enough to leave out the whole picture.
                     QByteArray hex = kPng.toHex();
                     hex[hex.size() / 2] = 'x';
                     return "{\\pict\\pngblip " + hex + "}";
                 },
                 {}},
        ReadCase{"CutShort",
                 [] { return "{\\pict\\pngblip " + kPng.left(kPng.size() / 2).toHex() + "}"; },
                 {}},
        ReadCase{"NoPngAtAll", [] { return QByteArray("{\\pict\\pngblip 0123456789abcdef}"); },
                 {}},
        ReadCase{"Empty", [] { return QByteArray("{\\pict\\pngblip}"); }, {}},
        ReadCase{"Metafile", [] { return "{\\pict\\wmetafile8 " + kPng.toHex() + "}"; }, {}},
        ReadCase{"EnhancedMetafile", [] { return "{\\pict\\emfblip " + kPng.toHex() + "}"; }, {}},
        ReadCase{"NoKind", [] { return "{\\pict " + kPng.toHex() + "}"; }, {}},
        ReadCase{"BinaryAfterHalfAByte",
                 [] {
                     // The lone digit 8 is half a byte still waiting for its other half when \bin
                     // begins. The picture is dropped although the binary data alone is a whole
                     // PNG.
                     return "{\\pict\\pngblip 8\\bin" + QByteArray::number(kPng.size()) + " " +
                            kPng + "}";
                 },
                 {}},
        ReadCase{"WiderThanTenThousandPixels",
                 [] {
                     // One pixel over the limit on a side, but only one row high: about 40 KB
                     // decoded, so it cannot be the memory bound that keeps it out.
                     QImage wide(10001, 1, QImage::Format_RGB32);
                     wide.fill(Qt::white);
                     return "{\\pict\\pngblip " + pngBytes(wide).toHex() + "}";
                 },
                 {}},
        ReadCase{"InAHeader",
                 [] { return "{\\header {\\pict\\pngblip " + kPng.toHex() + "}}"; }, {}},
        ReadCase{"OnlyTheNonShapeCopy",
                 [] { return "{\\nonshppict{\\pict\\pngblip " + kPng.toHex() + "}}"; }, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// sizeFormat sets the width, the height, both or neither on the picture's format, and shown is the
// size expected after writing and reading.
struct RoundTripCase {
    const char* name;
    std::function<void(QTextImageFormat&)> sizeFormat;
    QSizeF shown;
};

class WritesPicture : public testing::TestWithParam<RoundTripCase> {};

// A picture as an appendix puts it in the report, between text: the writer
// keeps its pixels and the size the layout gives it.
TEST_P(WritesPicture, ReadsBackWithItsPixelsAndShownSize)
{
    const QImage image = samplePicture(40, 30);
    QTextDocument original;
    QTextCursor cursor(&original);
    cursor.insertText("Рисунок 1: ");
    const QTextImageFormat added = rtf::addPicture(original, image);
    // Only the name that leads to the stored image is taken over, so any size in this format comes
    // from the case alone.
    QTextImageFormat format;
    format.setName(added.name());
    GetParam().sizeFormat(format);
    cursor.insertImage(format);
    cursor.insertText(" конец");

    QTextDocument copy;
    rtf::readDocument(rtf::writeDocument(original), copy);
    EXPECT_EQ(blockTexts(copy), blockTexts(original));
    const auto pictures = shownPictures(copy);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, image);
    EXPECT_EQ(pictures[0].size, GetParam().shown);
}

// With only the width set, the height follows from the pixels: 80 / 40 × 30 = 60.
INSTANTIATE_TEST_SUITE_P(
    RtfPictures, WritesPicture,
    testing::Values(
        RoundTripCase{"ItsOwnSize", [](QTextImageFormat&) {}, {40, 30}},
        RoundTripCase{"WidthAndHeight",
                      [](QTextImageFormat& f) {
                          f.setWidth(120);
                          f.setHeight(45.4);  // twips are whole: 681 of them
                      },
                      {120, 45.4}},
        RoundTripCase{"WidthOnlyKeepsTheProportions", [](QTextImageFormat& f) { f.setWidth(80); },
                      {80, 60}}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Checks the written bytes themselves, which a round trip through our own reader cannot do. The
// goal is the shown size in twips: 100 × 15 = 1500 and 50 × 15 = 750.
TEST(RtfPictures, WritesPngInHexLinesWithPixelAndTwipSizes)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    rtf::insertPicture(cursor, samplePicture(40, 30), QSizeF(100, 50));
    const QByteArray rtf = rtf::writeDocument(document);

    const QByteArray head = "{\\pict\\pngblip\\picw40\\pich30\\picwgoal1500\\pichgoal750\n";
    const qsizetype start = rtf.indexOf(head);
    ASSERT_GE(start, 0) << rtf.constData();
    // Hex digits and line breaks contain no brace, so the first one after the head closes the
    // picture group.
    const qsizetype end = rtf.indexOf('}', start);
    const QByteArray hex = rtf.mid(start + head.size(), end - start - head.size());
    // The limit is an upper bound on the line length; the exact width is left to the writer.
    for (const QByteArray& line : hex.split('\n'))
        EXPECT_LE(line.size(), 128);
    // fromHex skips the line breaks. The eight bytes compared are the signature that starts every
    // PNG file.
    EXPECT_TRUE(QByteArray::fromHex(hex).startsWith("\x89PNG\r\n\x1a\n"));
}

// A picture whose image the document does not hold: nothing is written
// for it, and no text either.
TEST(RtfPictures, APictureWithoutItsImageIsLeftOut)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText("a");
    QTextImageFormat format;
    // No image was added to the document under this name, so the writer finds nothing to encode.
    format.setName("picture:none");
    cursor.insertImage(format);
    cursor.insertText("b");
    const QByteArray rtf = rtf::writeDocument(document);
    EXPECT_FALSE(rtf.contains("\\pict")) << rtf.constData();
    QTextDocument copy;
    rtf::readDocument(rtf, copy);
    EXPECT_EQ(blockTexts(copy), QStringList{"ab"});
}

// Both places show the same 3 × 2 pixels, the second at twice the size: the size belongs to the
// place in the text, not to the image.
TEST(RtfPictures, PicturesOfOneFixtureAsWordWritesThem)
{
    QTextDocument document;
    rtf::readDocument(rtftest::fixture("picture_png.rtf"), document);
    EXPECT_EQ(blockTexts(document), QStringList({"График: " + kObject + " " + kObject, "end"}));
    const auto pictures = shownPictures(document);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].image.size(), QSize(3, 2));
    EXPECT_EQ(pictures[0].size, QSizeF(3, 2));
    EXPECT_EQ(pictures[1].image, pictures[0].image);
    EXPECT_EQ(pictures[1].size, QSizeF(6, 4));
}

// The pictures of a document take bounded memory decoded: the picture that
// would take them past it refuses the document, named by its place and size
// as its header gives them, before it is decoded. How much data a picture
// has is no bound of its own.
TEST(RtfPictures, APicturePastThePicturesMemoryRefusesTheDocument)
{
    const QByteArray picture = "{\\pict\\pngblip " + kPng.toHex() + "}";
    rtf::ReadLimits limits;
    // Room for exactly two pictures at 4 bytes a pixel: 2 × 40 × 30 × 4 = 9600 bytes. Two fit, so
    // reaching the limit is allowed. The third is refused although it repeats the same picture, so
    // each one counts in full.
    limits.maxPictureMemory = 2 * 40 * 30 * 4;
    QTextDocument document;
    rtf::readDocument(documentWith(picture + picture), document, limits);
    EXPECT_EQ(shownPictures(document).size(), 2u);
    try {
        rtf::readDocument(documentWith(picture + picture + picture), document, limits);
        FAIL() << "read";
    } catch (const rtf::ReadError& error) {
        EXPECT_EQ(error.failure(), rtf::ReadFailure::PictureMemory);
        EXPECT_TRUE(error.reason().startsWith("Рисунок 3 документа (40 × 30 точек) не помещается в "
                                              "память, отведенную рисункам одного документа"))
            << error.reason().toStdString();
        // The document still held the two pictures of the first read; a refused read leaves
        // nothing of them either.
        EXPECT_TRUE(document.isEmpty());
    }

    // A PNG decoder stops at the image's end; the padding only counts.
    const QByteArray padded = kPng + QByteArray(9 * 1024 * 1024, '\0');
    const QByteArray large = "{\\pict\\pngblip\\bin" + QByteArray::number(padded.size()) + " " + padded + "}";
    // Read with the default limits. Each picture has over 9 MB of data but decodes to 4800 bytes,
    // and both are shown.
    rtf::readDocument(documentWith(large + "and " + large), document);
    EXPECT_EQ(shownPictures(document).size(), 2u);
}

// A header that claims 10,000 × 10,000 pixels is 400 MB decoded: refused
// from its header alone.
TEST(RtfPictures, ABombIsRefusedByItsHeader)
{
    // Neither side is over ten thousand pixels, so the picture is not just left out like the one
    // 10001 wide; the memory bound refuses the whole document.
    QTextDocument document;
    try {
        rtf::readDocument(documentWith("{\\pict\\pngblip " + picturetest::pngClaiming(10000, 10000).toHex() + "}"),
                          document);
        FAIL() << "read";
    } catch (const rtf::ReadError& error) {
        // The whole message is compared here, with the default bound of 256 MB in it.
        EXPECT_EQ(error.reason(), "Рисунок 1 документа (10000 × 10000 точек) не помещается в память, "
                                  "отведенную рисункам одного документа (256 МБ): уменьшите рисунки "
                                  "или их число.");
    }
}

TEST(RtfPictures, ReadsJpeg)
{
    // Qt reads and writes JPEG through a plugin that an installation may lack.
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        GTEST_SKIP() << "no JPEG image plugin";
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    QTextDocument document;
    rtf::readDocument(documentWith("{\\pict\\jpegblip " + jpeg.toHex() + "}"), document);
    // JPEG is lossy, so the size is compared and not the pixels. There is no goal, so 16 × 8
    // pixels show as 16 × 8 units.
    const auto pictures = shownPictures(document);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].size, QSizeF(16, 8));
}

}  // namespace
