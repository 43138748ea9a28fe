#include "scheme/SchemePicture.h"

#include "tests/support/CalcFixtures.h"

#include <gtest/gtest.h>

using namespace scheme;

namespace {

calc::InputTexts withWellHeight(const char* height)
{
    calc::InputTexts texts = calc::testing::defaultTexts();
    texts.wellHeight = height;
    return texts;
}

// `fine` is `coarse` drawn at four times its resolution: as large in its own
// pixels (whole ones; a finer glyph may reach a row lower), each block of four by four the colour of the coarse pixel in all
// but a few places (a sloped line runs straight at the finer grid, the labels
// are set in a finer font), and blocks of more than one colour along those.
void expectTheSameDrawingFiner(const QImage& fine, const QImage& coarse)
{
    ASSERT_EQ(fine.devicePixelRatio(), 4);
    EXPECT_EQ(fine.width(), coarse.width() * 4);
    EXPECT_EQ(fine.height() % 4, 0);
    EXPECT_NEAR(fine.height() / 4, coarse.height(), 1);
    const int rows = std::min(fine.height() / 4, coarse.height());
    int differing = 0, mixedBlocks = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < coarse.width(); ++x) {
            if (fine.pixel(4 * x + 2, 4 * y + 2) != coarse.pixel(x, y))
                ++differing;
            for (int dy = 0; dy < 4; ++dy) {
                for (int dx = 0; dx < 4; ++dx) {
                    if (fine.pixel(4 * x + dx, 4 * y + dy) != fine.pixel(4 * x, 4 * y)) {
                        ++mixedBlocks;
                        dy = dx = 4;
                    }
                }
            }
        }
    }
    EXPECT_LT(differing, coarse.width() * rows / 50);
    EXPECT_GT(mixedBlocks, 100) << "drawn at the finer resolution, not enlarged";
}

// The picture of a well drawn on its own image is the window's drawing; for
// a report, it is drawn on white and ends a few rows below the "D"
// dimension, some 55 px under the bottom of the well (30 + 100·H px).
TEST(SchemePicture, IsTheWindowsDrawingAndForAReportEndsBelowItsLowestLine)
{
    SchemeStyle style;
    style.buttonFace = Qt::white;
    for (const auto& [height, imageHeight, wellBottom] :
         {std::tuple{"2", 1000, 230}, std::tuple{"9", 980, 930}}) {
        const SchemePicture picture = drawSchemePicture(withWellHeight(height), style);
        ASSERT_TRUE(picture.plan.accepted());
        EXPECT_EQ(picture.image.size(), QSize(489, imageHeight)) << "H " << height;
        EXPECT_EQ(picture.description.rfind("Колодец высотой H = ", 0), 0u);

        const QImage cut = withoutEmptyRowsBelow(picture.image, Qt::white);
        EXPECT_EQ(cut.width(), 489);
        EXPECT_GT(cut.height(), wellBottom + 10) << "H " << height;
        EXPECT_LT(cut.height(), wellBottom + 60) << "H " << height;
        EXPECT_EQ(cut.copy(0, 0, 489, cut.height()), picture.image.copy(0, 0, 489, cut.height()));
        expectTheSameDrawingFiner(drawReportSchemePicture(withWellHeight(height), SchemeStyle{}).image,
                                  cut);
    }
}

// A report's picture is drawn at 384 dpi on paper: four of its pixels each
// way to each of the window's, and fewer for a well so tall that the page
// shows it smaller, as many as still give 384 dpi there.
TEST(SchemePicture, AReportsPictureHasThePixelsItsPrintNeeds)
{
    EXPECT_EQ(reportPictureScale(280), 4);
    EXPECT_EQ(reportPictureScale(850), 4);
    EXPECT_EQ(reportPictureScale(1000), 4);  // shown 850 high: 3,4 needed
    EXPECT_EQ(reportPictureScale(1780), 2);  // a well of 17 m
    EXPECT_EQ(reportPictureScale(32767), 1);
}

TEST(SchemePicture, ARefusedWellGivesNoPictureAndABlankOneIsNotCut)
{
    calc::InputTexts texts = calc::testing::defaultTexts();
    texts.waterLevel = "5";  // below the bottom of a 2 m well
    const SchemePicture refused = drawSchemePicture(texts, {});
    EXPECT_FALSE(refused.plan.accepted());
    EXPECT_TRUE(refused.image.isNull());

    QImage blank(489, 100, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(withoutEmptyRowsBelow(blank, Qt::white).size(), blank.size());
}

}  // namespace
