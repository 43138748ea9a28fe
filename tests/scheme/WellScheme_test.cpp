#include "calc/Presets.h"
#include "scheme/SchemeColours.h"
#include "scheme/SchemeCommand.h"
#include "scheme/WellScheme.h"

#include "tests/support/CalcFixtures.h"
#include "tests/support/ImageProbes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace scheme;
using calc::InputTexts;
using scheme::testing::countPixels;
using scheme::testing::pixelAt;
using scheme::testing::rgbText;

namespace {

const QRgb kButtonFace = qRgb(0xF0, 0xF0, 0xF0);
const QRgb kSand = qRgb(202, 181, 7);
const QRgb kBrown = qRgb(148, 107, 15);

struct Drawing {
    QImage image{kInitialImageWidth, kInitialImageHeight, QImage::Format_RGB32};
    calc::FlotationCase record;
    DrawingState state;
};

// The drawing command on the texts, as the window runs it on a fresh image.
Drawing draw(const InputTexts& texts, double soilColourFactor = calc::presets::kSandColourFactor)
{
    Drawing d;
    d.image.fill(kButtonFace);
    SchemeStyle style;
    style.soilColourFactor = soilColourFactor;
    const SchemePlan plan = drawSchemeFromInputs(d.image, d.record, texts, style, d.state);
    EXPECT_TRUE(plan.accepted()) << plan.check.message;
    return d;
}

InputTexts withWellRow(InputTexts texts, int row, const char* text)
{
    texts.well[row] = text;
    return texts;
}

InputTexts withHeights(InputTexts texts, const char* wellHeight, const char* waterLevel)
{
    texts.wellHeight = wellHeight;
    texts.waterLevel = waterLevel;
    return texts;
}

// Black pixels in a small area where a label's text would stand.
int ink(const QImage& image, int left, int top, int right, int bottom)
{
    return countPixels(image, QRect(QPoint(left, top), QPoint(right, bottom)), kBlack);
}

struct Probe {
    int x, y;
    QRgb colour;
    const char* what;
};

void expectPixels(const QImage& image, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes)
        EXPECT_EQ(pixelAt(image, p.x, p.y), rgbText(p.colour))
            << p.what << " at (" << p.x << ", " << p.y << ")";
}

// Default well (630 mm, H 2, H0 1,5): x0 = 177, xR = 227, xL = 164; y0 = 30,
// telescope bottom 60, cone bottom 68, well bottom 230, water line 180.
TEST(WellScheme, DefaultCase)
{
    const Drawing d = draw(calc::testing::defaultTexts());
    EXPECT_EQ(d.image.size(), QSize(489, 1000));
    expectPixels(d.image, {
        {10, 29, kButtonFace, "sky above the ground"},
        {10, 30, kBlack, "ground line"},
        {10, 31, kSand, "dry soil, first row"},
        {30, 120, kSand, "dry soil left of the well"},
        {400, 100, kSand, "dry soil right of the well"},
        {30, 200, kSkyBlue, "wet soil left of the well"},
        {400, 200, kSkyBlue, "wet soil right of the well"},
        {30, 179, kRed, "water line left, upper row"},
        {30, 180, kRed, "water line left, lower row"},
        {162, 180, kRed, "water line left reaches the wall"},
        {163, 180, kBlack, "wall where the water line stops"},
        {400, 180, kRed, "water line right"},
        {176, 45, kBlack, "telescope left wall"},
        {177, 45, kBlack, "telescope left wall, second pixel"},
        {178, 45, kWhite, "telescope interior"},
        {226, 100, kBlack, "right wall"},
        {227, 100, kBlack, "right wall, second pixel"},
        {163, 200, kBlack, "cylinder left wall"},
        {165, 200, kWhite, "cylinder interior"},
        {200, 59, kBlack, "seam telescope / cone"},
        {200, 60, kBlack, "seam telescope / cone, second row"},
        {200, 63, kWhite, "cone interior"},
        {200, 68, kBlack, "seam cone / cylinder"},
        {200, 229, kBlack, "bottom"},
        {30, 230, kBlack, "bottom level left of the well"},
        {30, 231, kButtonFace, "below the bottom"},
        {400, 229, kBlack, "wet soil rectangle's lower edge"},
        {400, 230, kButtonFace, "below the wet soil on the right"},
        {82, 100, kBlack, "Ho dimension line"},
        {242, 100, kBlack, "dimension line of the parts"},
        {287, 100, kBlack, "dimension line of H"},
        {185, 20, kBlack, "d dimension line"},
        {177, 16, kBlack, "d extension line"},
        {177, 14, kButtonFace, "above the d extension line"},
        {200, 240, kBlack, "D dimension line"},
        {164, 244, kBlack, "D extension line"},
        {200, 235, kButtonFace, "between the bottom and the D line"},
    });
    EXPECT_GT(ink(d.image, 293, 120, 305, 132), 0) << "label H";
    EXPECT_GT(ink(d.image, 249, 40, 268, 52), 0) << "label h_тел";
    EXPECT_GT(ink(d.image, 249, 59, 268, 71), 0) << "label h_кон";
    EXPECT_GT(ink(d.image, 250, 149, 268, 161), 0) << "label h_в";
    EXPECT_GT(ink(d.image, 11, 165, 30, 177), 0) << "label УГВ";

    const QPoint outline[] = {{177, 30}, {227, 30}, {227, 230}, {164, 230},
                              {164, 68}, {177, 60}, {177, 30}};
    EXPECT_TRUE(std::equal(std::begin(outline), std::end(outline), d.state.wellOutline.begin()));
}

TEST(WellScheme, UsesOnlyThePaletteColours)
{
    for (const auto& [factor, soil] : {std::pair{calc::presets::kSandColourFactor, kSand},
                                       std::pair{calc::presets::kFreeSoilColourFactor, kBrown}}) {
        const Drawing d = draw(calc::testing::defaultTexts(), factor);
        const std::set<QRgb> palette{kButtonFace, kWhite, kBlack, kRed, kSkyBlue, soil};
        std::set<QRgb> others;
        for (int y = 0; y < d.image.height(); ++y)
            for (int x = 0; x < d.image.width(); ++x)
                if (!palette.count(d.image.pixel(x, y)))
                    others.insert(d.image.pixel(x, y));
        EXPECT_TRUE(others.empty()) << "first stray colour " << rgbText(*others.begin());
    }
}

TEST(WellScheme, FreeSoilIsBrown)
{
    const Drawing d = draw(calc::testing::defaultTexts(), calc::presets::kFreeSoilColourFactor);
    expectPixels(d.image, {{30, 120, kBrown, "dry soil left"}, {400, 100, kBrown, "dry soil right"}});
    EXPECT_EQ(countPixels(d.image, d.image.rect(), kSand), 0);
}

TEST(WellScheme, WaterAtTheSurface)
{
    const Drawing d = draw(withHeights(calc::testing::defaultTexts(), "2", "0"));
    expectPixels(d.image, {
        {50, 29, kButtonFace, "no water line left of the well"},
        {50, 30, kBlack, "ground line, not overdrawn on the left"},
        {50, 31, kSkyBlue, "wet soil from the surface down"},
        {400, 29, kRed, "water line right, upper row"},
        {400, 30, kRed, "water line right, over the ground line"},
        {400, 31, kSkyBlue, "wet soil right"},
    });
    EXPECT_EQ(countPixels(d.image, QRect(100, 0, 389, 1000), kSand), 0)
        << "no dry soil but the label boxes on the left";
}

TEST(WellScheme, NoTelescope)
{
    // h_тел = 0: the cone starts at the ground, its seam lies on the top edge.
    const Drawing d = draw(withWellRow(calc::testing::defaultTexts(), calc::well_row::heightTelescope, "0"));
    expectPixels(d.image, {
        {200, 29, kBlack, "seam on the top edge"},
        {200, 37, kBlack, "seam cone / cylinder at trunc(37.9999998)"},
        {200, 60, kWhite, "no seam where the telescope ended"},
    });
    EXPECT_EQ(countPixels(d.image, QRect(230, 18, 70, 10), kSand), 0)
        << "no label h_тел above the ground";
}

TEST(WellScheme, NoCone)
{
    // h_кон = 0: the outline steps horizontally from the telescope to the cylinder.
    const Drawing d = draw(withWellRow(calc::testing::defaultTexts(), calc::well_row::heightCone, "0"));
    expectPixels(d.image, {
        {170, 59, kBlack, "step, upper row"},
        {170, 60, kBlack, "step, lower row"},
        {170, 55, kSand, "soil above the step"},
        {170, 62, kWhite, "cylinder below the step"},
    });
    EXPECT_EQ(ink(d.image, 249, 56, 268, 70), 0) << "no label h_кон";
}

TEST(WellScheme, DeepWellKeepsItsBottomAndDiameter)
{
    // H 12 m: the image grows to 1280 px, the bottom lies at 1230.
    const Drawing d = draw(withHeights(calc::testing::defaultTexts(), "12", "3"));
    ASSERT_EQ(d.image.height(), 1280);
    expectPixels(d.image, {
        {30, 1200, kSkyBlue, "wet soil near the bottom"},
        {200, 1229, kBlack, "bottom"},
        {30, 1231, kButtonFace, "below the bottom"},
        {200, 1240, kBlack, "D dimension line"},
        {164, 1244, kBlack, "D extension line"},
    });
    EXPECT_GT(ink(d.image, 193, 1242, 205, 1254), 0) << "label D";
}

TEST(WellScheme, HeightLabelBackgroundFollowsTheWaterLine)
{
    // "H" stands at y 120; it is on dry soil when 100·H0 + 10 > 120.
    struct Case {
        const char* waterLevel;
        bool onDrySoil;
    };
    for (const Case& c : {Case{"1,09", false}, Case{"1,11", true}, Case{"1,5", true}}) {
        const Drawing d = draw(withHeights(calc::testing::defaultTexts(), "2", c.waterLevel));
        const QRect labelTop(293, 121, 12, 8);  // above the water line either way
        EXPECT_EQ(countPixels(d.image, labelTop, kSkyBlue) > 0, !c.onDrySoil) << "H0 " << c.waterLevel;
    }
}

}  // namespace
