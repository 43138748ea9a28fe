#include "scheme/SchemeCommand.h"

#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "tests/support/CalcFixtures.h"

#include <gtest/gtest.h>

#include <optional>

using namespace scheme;
using calc::InputTexts;

namespace {

InputTexts withHeights(InputTexts texts, const char* wellHeight, const char* waterLevel)
{
    texts.wellHeight = wellHeight;
    texts.waterLevel = waterLevel;
    return texts;
}

// An image as the window holds it before the command, with a mark that a
// drawing would paint over.
QImage windowImage()
{
    QImage image(kInitialImageWidth, kInitialImageHeight, QImage::Format_RGB32);
    image.fill(qRgb(0xF0, 0xF0, 0xF0));
    image.setPixel(5, 5, qRgb(1, 2, 3));
    return image;
}

TEST(SchemeCommand, SetsOriginCylinderAndRingsOfTheDefaultWell)
{
    calc::FlotationCase c;
    DrawingState state;
    const SchemePlan plan = prepareWellScheme(c, calc::testing::defaultTexts(), 489, state);
    EXPECT_TRUE(plan.accepted());
    EXPECT_EQ(c.inputStatus, 0);
    EXPECT_FLOAT_EQ(state.drawOriginX, 0.35f * 489 + 10 * 0.63f);
    EXPECT_EQ(state.drawOriginY, 30);
    EXPECT_EQ(c.heightCylinder, 2.0f - 0.3f - 0.08f);
    EXPECT_EQ(c.ringCount, 3);
    EXPECT_EQ(c.unitWeight, 0) << "the soil is not read for a drawing";
}

// The drawing reaches 100·H + 80 rows down whatever the image's height.
TEST(SchemeCommand, ImageGrowsOnlyForWellsHigherThanSixMetres)
{
    struct Case {
        const char* wellHeight;
        std::optional<int> planned;
        bool scrollBar;
        int imageHeight;
        int drawnHeight;
    };
    for (const Case& t : {Case{"2", std::nullopt, false, 1000, 280},
                          Case{"6", std::nullopt, false, 1000, 680},
                          Case{"6,01", 681, true, 681, 681}, Case{"30", 3080, true, 3080, 3080}}) {
        QImage image = windowImage();
        calc::FlotationCase c;
        DrawingState state;
        const SchemePlan plan = drawSchemeFromInputs(
            image, c, withHeights(calc::testing::defaultTexts(), t.wellHeight, "1,5"), {}, state);
        EXPECT_EQ(plan.imageHeight, t.planned) << "H " << t.wellHeight;
        EXPECT_EQ(plan.verticalScrollBar, t.scrollBar) << "H " << t.wellHeight;
        EXPECT_EQ(plan.drawnHeight, t.drawnHeight) << "H " << t.wellHeight;
        EXPECT_EQ(image.size(), QSize(489, t.imageHeight)) << "H " << t.wellHeight;
        EXPECT_NE(image.pixel(5, 5), qRgb(1, 2, 3)) << "drawn over";
    }
}

TEST(SchemeCommand, TallerImageIsNotSetBack)
{
    QImage image = windowImage();
    calc::FlotationCase c;
    DrawingState state;
    drawSchemeFromInputs(image, c, withHeights(calc::testing::defaultTexts(), "12", "1,5"), {}, state);
    const SchemePlan plan = drawSchemeFromInputs(image, c, calc::testing::defaultTexts(), {}, state);
    EXPECT_FALSE(plan.verticalScrollBar);
    EXPECT_EQ(image.height(), 1280);
}

TEST(SchemeCommand, RefusedInputsLeaveImageAndStateAsTheyWere)
{
    struct Case {
        const char* what;
        InputTexts texts;
        int status;
        const char* message;
    };
    InputTexts emptySoil = calc::testing::defaultTexts();
    emptySoil.soil[2] = "";
    InputTexts emptyExtraMass = calc::testing::defaultTexts();
    emptyExtraMass.extraMassOn = true;
    emptyExtraMass.extraMass = "";
    const Case cases[] = {
        {"water at the bottom", withHeights(calc::testing::defaultTexts(), "2", "2"), 2,
         "Уровень воды слишком глубок "},
        {"water below the bottom and an empty soil cell", withHeights(emptySoil, "2", "3"), 1,
         "Некорректные исходные данные"},
        {"empty extra mass while it is switched on", emptyExtraMass, 1,
         "Некорректные исходные данные"},
    };
    for (const Case& t : cases) {
        QImage image = windowImage();
        const QImage before = image.copy();
        calc::FlotationCase c;
        DrawingState state;
        state.drawOriginX = 7;
        const SchemePlan plan = drawSchemeFromInputs(image, c, t.texts, {}, state);
        EXPECT_FALSE(plan.accepted()) << t.what;
        EXPECT_EQ(plan.check.status, t.status) << t.what;
        EXPECT_EQ(plan.check.message, t.message) << t.what;
        EXPECT_EQ(c.inputStatus, t.status) << t.what;
        EXPECT_EQ(image, before) << t.what;
        EXPECT_EQ(state.drawOriginX, 7) << t.what;
        EXPECT_EQ(c.wellHeight, calc::parseStoredNumber(t.texts.wellHeight)) << "converted: " << t.what;
    }
}

TEST(SchemeCommand, ConvertsInTheFixedOrder)
{
    // d (row 9) before D (row 8); H0 before H; the geometry before both.
    InputTexts texts = calc::testing::defaultTexts();
    texts.well[calc::well_row::diameterOuter] = "восемь";
    texts.well[calc::well_row::diameterTelescope] = "девять";
    texts.waterLevel = "уровень";
    calc::FlotationCase c;
    DrawingState state;
    try {
        prepareWellScheme(c, texts, 489, state);
        FAIL() << "no conversion error";
    } catch (const calc::ConversionError& e) {
        EXPECT_EQ(e.text(), "девять");
    }

    texts = withHeights(calc::testing::defaultTexts(), "высота", "уровень");
    try {
        prepareWellScheme(c, texts, 489, state);
        FAIL() << "no conversion error";
    } catch (const calc::ConversionError& e) {
        EXPECT_EQ(e.text(), "уровень");
        EXPECT_EQ(c.heightRing, 0.5f) << "converted before the failing text";
    }
}

TEST(SchemeCommand, FailuresLeaveTheImageAsItWas)
{
    InputTexts zeroRing = calc::testing::defaultTexts();
    zeroRing.well[calc::well_row::heightRing] = "0";
    QImage image = windowImage();
    const QImage before = image.copy();
    calc::FlotationCase c;
    DrawingState state;

    EXPECT_THROW(drawSchemeFromInputs(image, c, zeroRing, {}, state), calc::FloatingPointError);
    try {
        drawSchemeFromInputs(image, c, withHeights(calc::testing::defaultTexts(), "400", "1"), {}, state);
        FAIL() << "a 400 m well was drawn";
    } catch (const SchemeError& e) {
        EXPECT_STREQ(e.what(), "Колодец высотой 400 м не помещается на рисунок: рисунок строится "
                               "для колодцев высотой не более 326 м");
    }
    EXPECT_EQ(image, before);
    EXPECT_EQ(state.drawOriginY, 0);
}

TEST(SchemeCommand, AbsurdNumbersStillDrawAndEnd)
{
    // Far outside any image: a well a hundred kilometres wide, a telescope
    // of a thousand kilometres. Everything is clipped.
    for (const auto& [wellHeight, waterLevel, diameter] :
         {std::tuple{"300", "299,99", "1E5"}, std::tuple{"2", "1,5", "1E5"},
          std::tuple{"2", "1,5", "1E30"}}) {
        InputTexts texts = withHeights(calc::testing::defaultTexts(), wellHeight, waterLevel);
        texts.well[calc::well_row::diameterOuter] = diameter;
        QImage image = windowImage();
        calc::FlotationCase c;
        DrawingState state;
        EXPECT_TRUE(drawSchemeFromInputs(image, c, texts, {}, state).accepted());
    }
}

TEST(SchemeCommand, AnImpossibleWellIsRefusedLikeTheCalculation)
{
    InputTexts texts = calc::testing::defaultTexts();
    texts.well[calc::well_row::diameterOuter] = "-1E30";
    QImage image = windowImage();
    const QImage before = image;
    calc::FlotationCase c;
    DrawingState state;
    const SchemePlan plan = drawSchemeFromInputs(image, c, texts, {}, state);
    EXPECT_EQ(plan.check.status, calc::kWellImpossible);
    EXPECT_EQ(plan.check.message,
              "Характеристики колодца, D: значение не может быть отрицательным (-1E+30)");
    EXPECT_EQ(image, before);
}

TEST(SchemeCommand, WaterAboveTheGroundIsRefusedLikeTheCalculation)
{
    QImage image = windowImage();
    const QImage before = image;
    calc::FlotationCase c;
    DrawingState state;
    const auto plan = drawSchemeFromInputs(
        image, c, withHeights(calc::testing::defaultTexts(), "300", "-1E9"), {}, state);
    EXPECT_FALSE(plan.accepted());
    EXPECT_EQ(plan.check.status, calc::kWaterAboveGround);
    EXPECT_EQ(image, before);
}

}  // namespace
