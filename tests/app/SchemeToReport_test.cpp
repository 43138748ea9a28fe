// «В отчет» over the drawing of the well: shown with a drawing, gone with
// it, and the report it opens ends with the drawing on a page of its own.
#include "report/editor/TFormOtchet.h"
#include "report/rtf/DocumentPictures.h"
#include "tests/app/MainWindowFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

class SchemeToReportTest : public MainWindowTest {
protected:
    ~SchemeToReportTest() override
    {
        if (!previousFolder_.isEmpty())
            QDir::setCurrent(previousFolder_);
    }

    QToolButton* toReport() const { return control<QToolButton>("SchemeToReport"); }

    // The report template where the program looks first: the working folder.
    void workBesideTheTemplate()
    {
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        ASSERT_TRUE(QFile::copy(FLOTATION_REPORT_TEMPLATE, folder_.filePath("mettext.rtf")));
    }

private:
    QTemporaryDir folder_;
    QString previousFolder_;
};

TEST_F(SchemeToReportTest, IsOfferedWhileADrawingIsShown)
{
    EXPECT_FALSE(toReport()->isVisible());
    click(control<QToolButton>("Shema"));
    EXPECT_TRUE(toReport()->isVisible());
    EXPECT_EQ(toReport()->text(), QStringLiteral("В отчет"));
    EXPECT_EQ(toReport()->accessibleName(), QStringLiteral("В отчет"));

    edit("UGV")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit("UGV"), Qt::Key_5);
    EXPECT_FALSE(toReport()->isVisible()) << "the drawing is gone";
}

TEST_F(SchemeToReportTest, OpensTheReportWithTheDrawingAppendedOnWhitePaper)
{
    workBesideTheTemplate();
    click(control<QToolButton>("Shema"));

    QStringList lastLines;
    QImage picture;
    QTimer::singleShot(0, [&] {
        // The report is built once the window is up.
        const QTextDocument& report = *FormOtchet->RichEdit->document();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !report.isEmpty() || !boxes.shown().empty(); }));
        QTextBlock title = report.lastBlock();
        while (title.isValid() && title.text() != QStringLiteral("Приложение. Рисунок колодца"))
            title = title.previous();
        for (QTextBlock block = title; block.isValid(); block = block.next())
            lastLines << block.text();
        if (title.isValid() && title.next().isValid() && !title.next().begin().atEnd())
            picture = rtf::pictureImage(
                report, title.next().begin().fragment().charFormat().toImageFormat());
        FormOtchet->RichEdit->document()->setModified(false);
        FormOtchet->close();
    });
    toReport()->click();

    EXPECT_TRUE(inVerdictState()) << "the report is of a calculation";
    ASSERT_EQ(lastLines.size(), 3)
        << (boxes.shown().empty() ? std::string() : boxes.shown()[0].text.toStdString());
    EXPECT_EQ(lastLines[0], QStringLiteral("Приложение. Рисунок колодца"));
    EXPECT_EQ(lastLines[2], QStringLiteral("Колодец высотой H = 2 м, уровень грунтовых вод H0 = 1,5 м, "
                                           "в цилиндрической части колодца."));
    // The window's drawing of 489 × 1000 px, on white and cut some rows
    // below the "D" under the well's bottom at 230 px, drawn at four times
    // its resolution for print.
    EXPECT_EQ(picture.deviceIndependentSize().width(), 489);
    EXPECT_GT(picture.deviceIndependentSize().height(), 240);
    EXPECT_LT(picture.deviceIndependentSize().height(), 300);
    EXPECT_EQ(picture.width(), 4 * 489);
    EXPECT_EQ(picture.pixel(5, 5), qRgb(255, 255, 255));
}

// The report of the window's calculation prints the inputs as they were
// typed, not rounded to the report's usual decimals.
TEST_F(SchemeToReportTest, TheReportPrintsTheInputsAsTyped)
{
    workBesideTheTemplate();
    edit("Hkol")->setText("2,345");
    edit("UGV")->setText("1,005");
    calculate();
    ASSERT_TRUE(inVerdictState());

    QString report;
    QTimer::singleShot(0, [&] {
        const QTextDocument& document = *FormOtchet->RichEdit->document();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !document.isEmpty() || !boxes.shown().empty(); }));
        report = document.toPlainText();
        FormOtchet->RichEdit->document()->setModified(false);
        FormOtchet->close();
    });
    click(control<QToolButton>("ButOtch"));
    EXPECT_TRUE(report.contains(QStringLiteral("Высота колодца H = 2,345 м"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Уровень грунтовых вод H0 = 1,005 м")));
}

}  // namespace
