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
        EXPECT_EQ(drawReportSchemePicture(withWellHeight(height), SchemeStyle{}).image, cut);
    }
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
