#include "tests/app/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

MainWindowTest::MainWindowTest()
{
    // The windows read the program's settings (the project card of the
    // report window): the test's own, never those of whoever runs it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
    windows_ = std::make_unique<startup::ProgramWindows>(boxes, dialogs);
    form().show();
    form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
}

MainWindowTest::~MainWindowTest() = default;

QAction* MainWindowTest::menuItem(const char* name) const
{
    auto* found = form().findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList MainWindowTest::column(const InputGrid* grid, int column)
{
    QStringList texts;
    for (int row = 1; row <= grid->dataRows(); ++row)
        texts << grid->text(row, column);
    return texts;
}

void MainWindowTest::click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void MainWindowTest::clickCell(InputGrid* grid, int row, int column)
{
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void MainWindowTest::choose(QComboBox* box, int item)
{
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QPoint at = list->visualRect(list->model()->index(item, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!list->isVisible());
}

void MainWindowTest::calculate()
{
    auto* button = control<QToolButton>("Raschet");
    ASSERT_TRUE(button->isVisible());
    click(button);
}

void MainWindowTest::tick(bool ticked)
{
    auto* box = control<QCheckBox>("CheckDopM");
    if (box->isChecked() != ticked)
        click(box);
}

void MainWindowTest::enterFreeWell(const QStringList& values)
{
    choose(diameter(), 3);
    for (int row = 1; row <= values.size(); ++row)
        wellGrid()->setText(row, 1, values[row - 1]);
}

void MainWindowTest::tabFrom(QWidget* from)
{
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

bool MainWindowTest::inInputState() const
{
    return !control("RezPanel")->isVisible() && control("Raschet")->isVisible() &&
           !control("ButOtch")->isVisible() && !menuItem("Otchet")->isEnabled() &&
           control("Shema")->isVisible();
}

bool MainWindowTest::inVerdictState() const
{
    return control("RezPanel")->isVisible() && !control("Raschet")->isVisible() &&
           control("ButOtch")->isVisible() && menuItem("Otchet")->isEnabled();
}

bool MainWindowTest::drawingIsBlank() const
{
    const QImage& image = form().drawingImage();
    const QRgb face = form().buttonFaceColour().rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xff000000u) != (face | 0xff000000u))
                return false;
        }
    }
    return true;
}

void MainWindowTest::expectOneBox(ui::ScriptedMessageBoxes::Kind kind, const QString& text) const
{
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, kind);
    EXPECT_EQ(boxes.shown()[0].text, text);
}

std::string refusalName(const ::testing::TestParamInfo<Refusal>& row) { return row.param.name; }

TemplateFolder::TemplateFolder(const QString& reportTemplate) : previous_(QDir::currentPath())
{
    QDir::setCurrent(folder_.path());
    EXPECT_TRUE(QFile::copy(reportTemplate, filePath(QStringLiteral("mettext.rtf"))));
}

TemplateFolder::~TemplateFolder() { QDir::setCurrent(previous_); }
