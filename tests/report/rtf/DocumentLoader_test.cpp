/*
 * Checks what loading a user's file makes of its bytes: RTF, plain text in one of several
 * encodings, or a refusal by ReadError. Each test gives raw bytes to loadDocument and compares the
 * paragraphs of the QTextDocument it fills. RTF nested too deeply falls back to plain text, while
 * RTF with too large pictures and bytes that are no text are refused and leave the document empty.
 */
#include "report/rtf/DocumentLoader.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"

#include "tests/report/rtf/RtfTestSupport.h"
#include "tests/support/PictureDocuments.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using rtftest::blockTexts;

struct LoadCase {
    const char* name;
    QByteArray bytes;
    rtf::LoadedAs loadedAs;
    QStringList paragraphs;
};

class LoadsUserFile : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadsUserFile, AsRtfOrAsPlainText)
{
    // The old text is there to be replaced: if loading appended to it, or kept it, the paragraphs
    // would differ.
    QTextDocument document;
    document.setPlainText("previous content");
    EXPECT_EQ(rtf::loadDocument(GetParam().bytes, document), GetParam().loadedAs);
    EXPECT_EQ(blockTexts(document), GetParam().paragraphs);
    // A freshly loaded file counts as unchanged, and undo must not lead back to the previous
    // content.
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.isUndoAvailable());
}

// The braces balance, so the nesting of 1001 groups is what keeps this from loading as RTF.
const QByteArray kDeepRtf = "{\\rtf1 x" + QByteArray(1000, '{') + QByteArray(1000, '}') + "}";

// The UTF-16 case gives its length, 10 bytes, because the text holds NUL bytes that would end a C
// string. A line break at the end of plain text leaves an empty last paragraph, as in the
// Windows-1251 case, whereas the last \par of RTF adds none.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadsUserFile,
    testing::Values(
        LoadCase{"Rtf", "{\\rtf1 a\\par b\\par}", rtf::LoadedAs::Rtf, {"a", "b"}},
        LoadCase{"Utf8", "Грунт: песок\nγ = 1,8", rtf::LoadedAs::PlainText,
                 {"Грунт: песок", "γ = 1,8"}},
        LoadCase{"Utf8WithBom", "\xEF\xBB\xBFУГВ\r\nH0", rtf::LoadedAs::PlainText, {"УГВ", "H0"}},
        LoadCase{"Windows1251", QByteArray("Колодец\r\n№ 5\r\n").replace(
                                    "Колодец", "\xCA\xEE\xEB\xEE\xE4\xE5\xF6").replace(
                                    "№", "\xB9"),
                 rtf::LoadedAs::PlainText, {"Колодец", "№ 5", ""}},
        LoadCase{"Utf16WithBom", QByteArray("\xFF\xFE\x1F\x04\x40\x04\n\0a\0", 10),
                 rtf::LoadedAs::PlainText, {"Пр", "a"}},
        LoadCase{"Utf16ObjectMarkFoundByFuzzing", rtftest::fixture("fuzz_utf16_object_mark.txt"),
                 rtf::LoadedAs::PlainText, {""}},
        LoadCase{"OldMacLineBreaks", "one\rtwo", rtf::LoadedAs::PlainText, {"one", "two"}},
        LoadCase{"Empty", "", rtf::LoadedAs::PlainText, {""}},
        LoadCase{"RtfTooDeepIsShownAsText", kDeepRtf, rtf::LoadedAs::PlainText,
                 {QString::fromLatin1(kDeepRtf)}},
        LoadCase{"RtfLookingTextIsNotRtf", "{\\rtx1 hi}", rtf::LoadedAs::PlainText,
                 {"{\\rtx1 hi}"}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Inputs the fuzzer found: what was loaded must survive saving and loading.
TEST(DocumentLoader, FuzzFindingsSurviveSavingAndLoading)
{
    for (const char* name : {"fuzz_form_feeds.txt", "fuzz_utf16_object_mark.txt"}) {
        QTextDocument loaded;
        rtf::loadDocument(rtftest::fixture(name), loaded);
        QTextDocument saved;
        rtf::readDocument(rtf::writeDocument(loaded), saved);
        EXPECT_EQ(blockTexts(saved), blockTexts(loaded)) << name;
    }
}

TEST(DocumentLoader, RefusesBytesThatAreNoText)
{
    // NUL bytes of a binary file, and a byte Windows-1251 leaves undefined
    // in bytes that are not UTF-8 either.
    for (const QByteArray& bytes :
         {QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), QByteArray("\xE0\x98\xE0")}) {
        QTextDocument document;
        document.setPlainText("previous content");
        try {
            rtf::loadDocument(bytes, document);
            // Unlike FAIL, this does not leave the test, so the second input is still tried.
            ADD_FAILURE() << "loaded " << bytes.toHex().constData();
        } catch (const rtf::ReadError& error) {
            EXPECT_EQ(error.failure(), rtf::ReadFailure::NotText);
            EXPECT_TRUE(error.reason().contains("RTF"));
        }
        // The previous content is gone even though loading threw.
        EXPECT_TRUE(document.isEmpty());
    }
}

// An RTF document whose picture would take more memory than a document's
// pictures may is refused as RTF, naming the picture: never shown as the
// text of its source, nor opened without it.
TEST(DocumentLoader, RefusesADocumentWhosePicturesTakeTooMuchMemory)
{
    // At 4 bytes a pixel, 9000 × 9000 pixels take 324,000,000 bytes, more than the 256 MB a
    // document's pictures may take.
    const QByteArray bytes = "{\\rtf1 before {\\pict\\pngblip " +
                             picturetest::pngClaiming(9000, 9000).toHex() + "} after\\par}";
    QTextDocument document;
    document.setPlainText("previous content");
    try {
        rtf::loadDocument(bytes, document);
        FAIL() << "loaded";
    } catch (const rtf::ReadError& error) {
        EXPECT_EQ(error.failure(), rtf::ReadFailure::PictureMemory);
        EXPECT_TRUE(error.reason().startsWith("Рисунок 1 документа (9000 × 9000 точек)"))
            << error.reason().toStdString();
    }
    EXPECT_TRUE(document.isEmpty());
}

}  // namespace
