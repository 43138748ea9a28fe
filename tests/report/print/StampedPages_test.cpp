#include "report/print/PrintError.h"
#include "report/print/StampedPages.h"
#include "report/print/TQRep.h"
#include "tests/support/SampleCard.h"
#include "tests/support/print/PageImages.h"
#include "tests/support/print/SampleReport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pageimages;

namespace {

// Places on an A4 page, in millimetres from its top-left corner: the frame
// 20 mm from the left edge and 5 mm from the others, the first sheet's block
// 40 mm high and a later sheet's 15 mm, the additional columns (25, 35 and
// 25 mm high, 5 + 7 mm wide) left of the frame from its bottom up.
constexpr qreal kFrameLeft = 20, kFrameTop = 5, kFrameRight = 205, kFrameBottom = 292;
constexpr qreal kFirstBlockTop = 252, kFirstBlockCodeBottom = 267, kLaterBlockTop = 277;
constexpr qreal kTolerance = 0.3;

void expectLinesAt(const std::vector<qreal>& found, const std::vector<qreal>& expected,
                   const char* what)
{
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], kTolerance) << what << ", line " << i;
}

class StampedPagesTest : public ::testing::Test {
protected:
    TQRep layout;
    reportpage::StampedPages stamp{cardtest::sampleCard()};
};

TEST_F(StampedPagesTest, FrameBlocksAndSideColumnsStandAtTheirPlacesOnEverySheet)
{
    const auto report = sampleReport(15);
    const std::vector<QImage> pages = render(layout, *report, &stamp);
    ASSERT_GE(pages.size(), 3u);

    for (size_t index = 0; index < pages.size(); ++index) {
        SCOPED_TRACE(testing::Message() << "page " << index + 1);
        const QImage& page = pages[index];
        // Across the frame's inside: its top and bottom lines and, between
        // them, only the block's lines that run the block's whole width.
        const QRectF acrossFrame(QPointF(kFrameLeft + 1, 0), QPointF(kFrameRight - 1, 297));
        if (index == 0)
            expectLinesAt(ruledRows(page, acrossFrame),
                          {kFrameTop, kFirstBlockTop, kFirstBlockCodeBottom, kFrameBottom},
                          "rows across the first sheet");
        else
            expectLinesAt(ruledRows(page, acrossFrame), {kFrameTop, kLaterBlockTop, kFrameBottom},
                          "rows across a later sheet");
        // Down the page above the additional columns: the frame's sides only.
        expectLinesAt(ruledColumns(page, QRectF(QPointF(0, 10), QPointF(210, 200))),
                      {kFrameLeft, kFrameRight}, "columns down the page");
        // The additional columns: their rows from the bottom up, and their
        // two columns beside the frame.
        expectLinesAt(ruledRows(page, QRectF(QPointF(8.5, 150), QPointF(19.5, 297))),
                      {207, 232, 267, kFrameBottom}, "rows of the additional columns");
        expectLinesAt(ruledColumns(page, QRectF(QPointF(0, 210), QPointF(19.5, 290))), {8, 13},
                      "columns of the additional columns");
    }
}

TEST_F(StampedPagesTest, TextAndLogoStayInsideTheFrameAboveTheBlock)
{
    const auto report = sampleReport(15);
    const std::vector<QImage> pages = render(layout, *report, &stamp);
    ASSERT_GE(pages.size(), 3u);

    // The text begins 5 mm inside the frame's left line.
    for (size_t index = 0; index < pages.size(); ++index) {
        SCOPED_TRACE(testing::Message() << "page " << index + 1);
        const QImage& page = pages[index];
        EXPECT_EQ(count(page, QRectF(QPointF(kFrameLeft + 0.5, 10), QPointF(24.5, 240)), isInk),
                  0);
        // No line of text reaches into the 3 mm above the block: pages break
        // between lines for the smaller room.
        const qreal blockTop = index == 0 ? kFirstBlockTop : kLaterBlockTop;
        EXPECT_EQ(count(page, QRectF(QPointF(kFrameLeft + 0.5, blockTop - 2.7),
                                     QPointF(kFrameRight - 0.5, blockTop - 0.5)),
                        isInk),
                  0);
        EXPECT_FALSE(inkBands(page, QRectF(QPointF(25, blockTop - 30), QPointF(200, blockTop - 3)))
                         .empty());
    }
}

// A filed document carries the organisation's mark, not the program's: the
// picture the card names, as large as the logo's place holds, against the
// frame's top right; a card that names none leaves the place empty.
TEST_F(StampedPagesTest, TheFirstSheetCarriesTheCardsLogoOrNone)
{
    const QRectF logoPlace(QPointF(144, 8), QPointF(200, 8 + 14.55));
    const auto isGreen = [](QRgb p) { return qGreen(p) > 150 && qRed(p) < 80 && qBlue(p) < 80; };
    const auto report = sampleReport(15);

    const std::vector<QImage> withoutLogo = render(layout, *report, &stamp);
    EXPECT_EQ(count(withoutLogo[0], QRectF(0, 0, 210, 297), isLogoBlue), 0);
    EXPECT_EQ(count(withoutLogo[0], logoPlace.adjusted(-1, -1, 1, 1), isInk), 0);

    QTemporaryDir folder;
    QImage mark(400, 100, QImage::Format_RGB32);  // 4 : 1, wider than the place's 3,85 : 1
    mark.fill(QColor(0, 200, 0));
    ASSERT_TRUE(mark.save(folder.filePath(QStringLiteral("логотип.png"))));
    reportcard::ProjectCard card = cardtest::sampleCard();
    card.logo = folder.filePath(QStringLiteral("логотип.png")).toStdString();
    const reportpage::StampedPages marked(card);
    const std::vector<QImage> pages = render(layout, *report, &marked);
    const QRectF logo = boundsOf(pages[0], QRectF(0, 0, 210, 297), isGreen);
    EXPECT_NEAR(logo.right(), 200, kTolerance);
    EXPECT_NEAR(logo.top(), 8, kTolerance);
    EXPECT_NEAR(logo.width(), 56, kTolerance);
    EXPECT_NEAR(logo.height(), 14, kTolerance);
    for (size_t index = 1; index < pages.size(); ++index)
        EXPECT_EQ(count(pages[index], QRectF(0, 0, 210, 297), isGreen), 0) << index;
}

// A logo that cannot be read stops the print with a message naming it.
TEST_F(StampedPagesTest, ALogoThatCannotBeReadIsSaid)
{
    reportcard::ProjectCard card = cardtest::sampleCard();
    card.logo = "/нет/такого/логотипа.png";
    const reportpage::StampedPages marked(card);
    try {
        render(layout, *sampleReport(1), &marked);
        FAIL() << "printed without its logo";
    } catch (const PrintError& error) {
        const QString path = QDir::toNativeSeparators(QStringLiteral("/нет/такого/логотипа.png"));
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Не удалось прочитать логотип «%1» из карточки штампа: такого "
                                 "файла нет.")
                      .arg(path));
    }
}

}  // namespace
