// The drawing command on the window: what it paints into the window's image,
// how the image and its scroll bar follow the well's height, and what a
// refused or failed drawing leaves alone. The painter's own pixels are proved
// in the scheme tests; here the window's part of the work is.
#include "tests/app/MainWindowFixture.h"

#include "tests/support/ImageProbes.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using Kind = ui::ScriptedMessageBoxes::Kind;
using scheme::testing::pixelAt;
using scheme::testing::rgbText;

const QRgb kSand = qRgb(202, 181, 7);
const QRgb kBrown = qRgb(148, 107, 15);
const QRgb kSkyBlue = qRgb(166, 202, 240);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

struct Probe {
    int x, y;
    QRgb colour;
    const char* what;
};

}  // namespace

class ShemaClickTest : public MainWindowTest {
public:
    QToolButton* drawingButton() const { return control<QToolButton>("Shema"); }
    QScrollArea* scrollBox() const { return control<QScrollArea>("ScrollBox1"); }
    const QImage& image() const { return form().drawingImage(); }

    void draw()
    {
        ASSERT_TRUE(drawingButton()->isVisible());
        click(drawingButton());
    }
    void drawWell(const char* wellHeight, const char* waterLevel)
    {
        edit("Hkol")->setText(QString::fromUtf8(wellHeight));
        edit("UGV")->setText(QString::fromUtf8(waterLevel));
        draw();
        ASSERT_TRUE(boxes.shown().empty());
    }
    void fillSoil(const QStringList& values)
    {
        for (int row = 1; row <= values.size(); ++row)
            soilGrid()->setText(row, 1, values[row - 1]);
    }

    void expectPixels(std::initializer_list<Probe> probes) const
    {
        for (const Probe& p : probes)
            EXPECT_EQ(pixelAt(image(), p.x, p.y), rgbText(p.colour))
                << p.what << " at (" << p.x << ", " << p.y << ")";
    }
    // The image and the scroll box as the drawing command leaves them.
    void expectImage(int height, bool scrollBarShown) const
    {
        EXPECT_EQ(image().size(), QSize(489, height));
        EXPECT_EQ(control("RisKol")->size(), image().size()) << "the widget shows all the image";
        EXPECT_EQ(scrollBox()->verticalScrollBarPolicy(),
                  scrollBarShown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(scrollBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

// Default well (630 mm, H 2, H0 1,5): x0 = 177, xR = 227, xL = 164; ground at
// 30, water line at 180, bottom at 230.
TEST_F(ShemaClickTest, DrawsTheDefaultWellAndHidesTheButton)
{
    draw();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(drawingButton()->isVisible());
    EXPECT_FALSE(control("RezPanel")->isVisible()) << "a drawing is not a calculation";
    expectImage(1000, false);
    expectPixels({
        {10, 29, form().buttonFaceColour().rgb(), "above the ground"},
        {10, 30, kBlack, "ground line"},
        {30, 120, kSand, "dry soil left of the well"},
        {400, 100, kSand, "dry soil right of the well"},
        {30, 200, kSkyBlue, "wet soil left of the well"},
        {400, 200, kSkyBlue, "wet soil right of the well"},
        {30, 180, kRed, "water line left"},
        {400, 180, kRed, "water line right"},
        {226, 100, kBlack, "right wall"},
        {163, 200, kBlack, "cylinder left wall"},
        {200, 100, kWhite, "inside the well"},
    });
    const scheme::DrawingState& state = form().drawingState();
    EXPECT_FLOAT_EQ(state.drawOriginX, 0.35f * 489 + 10 * 0.63f);
    EXPECT_EQ(state.drawOriginY, 30);
    EXPECT_EQ(state.wellOutline[2], QPoint(227, 230));
}

TEST_F(ShemaClickTest, FromTheKeyboardTheFocusStaysInTheWindow)
{
    drawingButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(drawingButton(), Qt::Key_Space);
    ASSERT_FALSE(drawingButton()->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    EXPECT_EQ(QApplication::focusWidget()->window(), &form());
}

TEST_F(ShemaClickTest, FreeSoilIsDrawnBrown)
{
    choose(soilType(), 1);
    fillSoil({"18", "40", "22", "25", "20", "12"});
    draw();
    ASSERT_TRUE(boxes.shown().empty());
    expectPixels({{30, 120, kBrown, "dry soil left"}, {400, 100, kBrown, "dry soil right"}});
}

// Only a well higher than 6 m sets the image's height and shows the scroll
// bar; the image is never set back to its first 1000 px.
TEST_F(ShemaClickTest, ImageFollowsWellsHigherThanSixMetres)
{
    struct Step {
        const char* wellHeight;
        int imageHeight;
        bool scrollBar;
    };
    for (const Step& step : {Step{"6", 1000, false}, Step{"6,01", 681, true},
                             Step{"6", 681, false}, Step{"12", 1280, true}}) {
        SCOPED_TRACE(step.wellHeight);
        drawWell(step.wellHeight, "1,5");
        expectImage(step.imageHeight, step.scrollBar);
    }
    // The 12 m well's bottom lies below the box: it can be scrolled to.
    EXPECT_TRUE(scrollBox()->verticalScrollBar()->isVisible());
    EXPECT_EQ(scrollBox()->verticalScrollBar()->maximum(),
              1280 - scrollBox()->viewport()->height());
    expectPixels({{200, 1229, kBlack, "bottom of the 12 m well"}});
}

TEST_F(ShemaClickTest, ShallowWellAfterADeepOneIsShownFromTheTop)
{
    drawWell("12", "3");
    QScrollBar* bar = scrollBox()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);
    drawWell("2", "1,5");
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ShemaClickTest, InputChangeBlanksTheDrawingAndOffersTheButtonAgain)
{
    drawWell("12", "3");
    edit("UGV")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit("UGV"), Qt::Key_5);
    EXPECT_TRUE(drawingIsBlank());
    EXPECT_TRUE(drawingButton()->isVisible());
    expectImage(1280, true);  // height and scroll bar stay until the next drawing
}

class FailedDrawingTest : public ShemaClickTest, public ::testing::WithParamInterface<Refusal> {};

// A drawing the check refuses, or that meets a text that is not a number or a
// floating-point fault, shows one box and leaves the image, its height, the
// scroll bar and the button as they were.
TEST_P(FailedDrawingTest, ShowsOneBoxAndLeavesTheDrawingAlone)
{
    drawWell("12", "3");
    GetParam().arrange(*this);
    form().drawingImage().fill(Qt::darkCyan);  // stands for what the image shows
    const QImage before = image().copy();
    boxes.clear();

    draw();
    expectOneBox(GetParam().kind, GetParam().message);
    EXPECT_TRUE(image() == before) << "the image was drawn on";
    expectImage(1280, true);
    EXPECT_TRUE(drawingButton()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    RefusalsAndErrors, FailedDrawingTest,
    ::testing::Values(
        Refusal{"EmptySoilCell", [](MainWindowTest& t) { t.choose(t.soilType(), 1); },
                Kind::Information,
                "Некорректные исходные данные: Параметры грунта, γ — значение не задано"},
        Refusal{"WaterAtTheBottom", [](MainWindowTest& t) { t.edit("UGV")->setText("12"); },
                Kind::Information, "Уровень воды слишком глубок "},
        Refusal{"WaterAboveTheGround", [](MainWindowTest& t) { t.edit("UGV")->setText("-1"); },
                Kind::Information,
                "Уровень грунтовых вод выше поверхности земли (H0 < 0): затопленный колодец "
                "этой методикой не рассчитывается"},
        Refusal{"WaterLevelInLetters", [](MainWindowTest& t) { t.edit("UGV")->setText("abc"); },
                Kind::Error, "Уровень грунтовых вод H0: Значение «abc» не является числом"},
        Refusal{"RingHeightZero",
                [](MainWindowTest& t) {
                    t.enterFreeWell({"33,9", "9,5", "1", "0,5", "0", "0,08", "0,3", "0,63", "0,5"});
                },
                Kind::Error, "Деление на ноль"},
        Refusal{"NegativeRingHeight",
                [](MainWindowTest& t) {
                    t.enterFreeWell({"33,9", "9,5", "1", "0,5", "-1", "0,08", "0,3", "0,63", "0,5"});
                },
                Kind::Information,
                "Характеристики колодца, h_кол: значение не может быть отрицательным (-1)"}),
    refusalName);
