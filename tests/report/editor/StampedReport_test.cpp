#include "report/editor/ScriptedStampDialogs.h"
#include "report/editor/StampControl.h"
#include "report/rtf/DocumentInfo.h"
#include "report/rtf/RtfReader.h"
#include "tests/report/editor/EditorFixture.h"
#include "tests/support/SampleCard.h"
#include "tests/support/print/PdfFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

namespace {

using cardtest::sampleCard;

// The report window with the dialog «Штамп» scripted.
class StampedReportTest : public EditorTest {
protected:
    StampedReportTest() { editor.stampControl().setDialogs(stampDialogs); }

    QCheckBox* frameAndStamp() const
    {
        return editor.findChild<QCheckBox*>(QStringLiteral("FrameAndStamp"));
    }
    QToolButton* stampButton() const
    {
        return editor.findChild<QToolButton*>(QStringLiteral("Stamp"));
    }

    // The pages of the preview, as its own print command prints them, into a
    // PDF file at `file`; the run's printer prints there from then on.
    void printFromPreview(const QString& file)
    {
        QTimer::singleShot(0, [file] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(file);
            emit preview->paintRequested(preview->printer());
            preview->close();
        });
        editor.ToolButton1Click();
    }

    // The code in the first sheet's title block, in millimetres from the
    // page's corner.
    static QString blockCode(const QString& pdf)
    {
        return pdffile::textIn(pdffile::words(pdf), 1, QRectF(QPointF(85, 252), QPointF(205, 267)));
    }

    reporteditor::ScriptedStampDialogs stampDialogs;
};

TEST_F(StampedReportTest, TheCardIsEditedInItsDialogAndKeptInTheSettings)
{
    ASSERT_NE(frameAndStamp(), nullptr);
    ASSERT_NE(stampButton(), nullptr);
    EXPECT_EQ(frameAndStamp()->text(), QStringLiteral("Рамка и штамп"));
    EXPECT_EQ(stampButton()->text(), QStringLiteral("Штамп…"));
    EXPECT_FALSE(frameAndStamp()->isChecked());

    stampDialogs.answer(std::nullopt);
    QTest::mouseClick(stampButton(), Qt::LeftButton);
    EXPECT_TRUE(editor.stampControl().card().isEmpty()) << "a cancelled dialog keeps the card";
    stampDialogs.answer(sampleCard());
    QTest::mouseClick(stampButton(), Qt::LeftButton);
    EXPECT_EQ(editor.stampControl().card(), sampleCard());
    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);
    EXPECT_TRUE(frameAndStamp()->isChecked());
    ASSERT_EQ(stampDialogs.shownCards().size(), 2u);
    EXPECT_TRUE(stampDialogs.shownCards()[1].isEmpty());

    // The next run of the program finds both as they were left.
    TFormOtchet nextRun(boxes, dialogs);
    EXPECT_EQ(nextRun.stampControl().card(), sampleCard());
    EXPECT_TRUE(nextRun.findChild<QCheckBox*>(QStringLiteral("FrameAndStamp"))->isChecked());
}

// Ticked, the report names the object under its title and the card's texts
// in its saved file; the preview and the print show the frame and title
// block, in PDF/A with the card's title when they print to a file.
// Unticked, everything is as it always was.
TEST_F(StampedReportTest, PreviewPrintAndSaveCarryTheCardWhileTheBoxIsTicked)
{
    open();
    const QString plainPdf = path("plain.pdf");
    printFromPreview(plainPdf);
    EXPECT_TRUE(pdffile::read(plainPdf).startsWith("%PDF-"));
    EXPECT_FALSE(pdffile::textIn(pdffile::words(plainPdf), 1, QRectF(0, 0, 210, 297))
                     .contains(QStringLiteral("Изм.")));
    EXPECT_FALSE(text().contains(QStringLiteral("Объект:")));

    stampDialogs.answer(sampleCard());
    editor.stampControl().editCard();
    frameAndStamp()->setChecked(true);
    editor.hide();
    open();
    EXPECT_EQ(text().section(u'\n', 1, 1), QStringLiteral("Объект: Канализация"));

    const QString previewed = path("previewed.pdf");
    printFromPreview(previewed);
    EXPECT_EQ(blockCode(previewed), QStringLiteral("2024-05-НК.РР"));
    const QString xmp = pdffile::xmpPacket(pdffile::read(previewed));
    EXPECT_TRUE(xmp.contains(QStringLiteral("pdfaid:part=\"1\""))) << xmp.toStdString();
    EXPECT_TRUE(xmp.contains(QStringLiteral(">Расчет колодцев<")));

    // The preview left the run's printer on that file: «Печать» prints there.
    ASSERT_TRUE(QFile::remove(previewed));
    editor.actions.TBPrint->trigger();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(blockCode(previewed), QStringLiteral("2024-05-НК.РР"));

    dialogs.answerSave(path("отчет.rtf"));
    editor.MSaveClick();
    QTextDocument saved;
    rtf::readDocument(contents(path("отчет.rtf")), saved);
    EXPECT_EQ(rtf::documentInfo(saved).title, QStringLiteral("Расчет колодцев"));
    EXPECT_EQ(rtf::documentInfo(saved).company, QStringLiteral("ООО «Водоканалпроект»"));
    EXPECT_EQ(rtf::documentInfo(saved).author, QStringLiteral("Иванов"));
}

// Qt's preview washes out whatever a page draws outside the printer's
// margins, as a printer may not print there: a stamped sheet is previewed
// and printed with the margins narrowed to its frame and columns, so that it
// shows as it prints; the page setup's margins come back afterwards, and
// plain pages keep them.
TEST_F(StampedReportTest, AStampedSheetIsPreviewedWithinThePrintableArea)
{
    stampDialogs.answer(sampleCard());
    editor.stampControl().editCard();
    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);
    open();
    QPrinter* printer = nullptr;
    QRectF printable;
    const auto previewed = [&] {
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            printer = preview->printer();
            printable = printer->pageLayout().paintRect(QPageLayout::Millimeter);
            preview->close();
        });
        editor.ToolButton1Click();
    };
    previewed();
    ASSERT_NE(printer, nullptr);
    // The frame 20 mm from the left edge and 5 mm from the others, the
    // additional columns 12 mm wide left of it, each drawn with its line.
    const QRectF sheet = QRectF(0, 0, 210, 297) - QMarginsF(7.75, 4.75, 4.75, 4.75);
    EXPECT_TRUE(printable.contains(sheet)) << printable.left() << ", " << printable.top();
    const QMarginsF pageSetup(10, 10, 10, 10);
    EXPECT_EQ(printer->pageLayout().margins(QPageLayout::Millimeter), pageSetup);

    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);
    previewed();
    EXPECT_EQ(printable, QRectF(0, 0, 210, 297) - pageSetup);
}

// Ticking the box over a report as it was built names the object under its
// title at once, the drawing appended to it kept; unticking takes the line
// away. A text the user changed is left as it is.
TEST_F(StampedReportTest, TickingTheBoxBuildsTheReportShownAgain)
{
    stampDialogs.answer(sampleCard());
    editor.stampControl().editCard();
    editor.addToNextReport([](QTextDocument& document) {
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(QStringLiteral("Приложение"));
    });
    open();
    ASSERT_NE(text().section(u'\n', 1, 1), QStringLiteral("Объект: Канализация"));

    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);
    EXPECT_EQ(text().section(u'\n', 1, 1), QStringLiteral("Объект: Канализация"));
    EXPECT_TRUE(text().endsWith(QStringLiteral("Приложение")));
    EXPECT_EQ(rtf::documentInfo(*editor.RichEdit->document()).title,
              QStringLiteral("Расчет колодцев"));
    EXPECT_TRUE(editor.documentFileName().isEmpty());
    EXPECT_FALSE(editor.hasUnsavedEdits()) << "still the report as it was built";

    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);
    EXPECT_FALSE(text().contains(QStringLiteral("Объект:")));
    EXPECT_TRUE(text().endsWith(QStringLiteral("Приложение")));

    editor.RichEdit->setFocus();
    QTest::keyClicks(editor.RichEdit, "my ");
    const QString own = text();
    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);
    EXPECT_EQ(text(), own);
    EXPECT_TRUE(boxes.shown().empty());
}

// A report of its own is built again by its builder; given up, the report
// shown and the box stay as they were.
TEST_F(StampedReportTest, ABuilderGivenUpKeepsTheReportAndTheBox)
{
    stampDialogs.answer(sampleCard());
    editor.stampControl().editCard();
    int builds = 0;
    editor.buildNextReportWith([&builds](QTextDocument& document, const QString& objectName) {
        ++builds;
        document.setPlainText(QStringLiteral("Отчет по списку\n") + objectName);
        return builds != 3;
    });
    open();
    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);
    EXPECT_EQ(text(), QStringLiteral("Отчет по списку\nКанализация"));
    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);  // given up
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(text(), QStringLiteral("Отчет по списку\nКанализация"));
    EXPECT_TRUE(frameAndStamp()->isChecked());
    EXPECT_TRUE(editor.isVisible());
}

// A document of its own (the line's report) is given the card's object
// while pages are stamped, and prints its plain pages numbered; giving its
// building up closes the window with nothing shown or asked.
TEST_F(StampedReportTest, AReportOfItsOwnNumbersItsPlainPagesAndMayBeGivenUp)
{
    QString objectGiven = QStringLiteral("-");
    const auto build = [&objectGiven](bool complete) {
        return [&objectGiven, complete](QTextDocument& document, const QString& objectName) {
            objectGiven = objectName;
            document.setPlainText(QStringLiteral("Первая\nВторая"));
            QTextBlockFormat second = document.lastBlock().blockFormat();
            second.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(document.lastBlock()).setBlockFormat(second);
            return complete;
        };
    };
    editor.buildNextReportWith(build(true));
    open();
    EXPECT_TRUE(objectGiven.isEmpty());
    printFromPreview(path("numbered.pdf"));
    const std::vector<pdffile::PdfWord> words = pdffile::words(path("numbered.pdf"));
    const QRectF foot(QPointF(0, 270), QPointF(210, 297));
    EXPECT_EQ(pdffile::textIn(words, 1, foot), QStringLiteral("Стр. 1 из 2"));
    EXPECT_EQ(pdffile::textIn(words, 2, foot), QStringLiteral("Стр. 2 из 2"));
    editor.RichEdit->document()->setModified(false);
    editor.hide();

    // A one-well report keeps its pages as they were.
    open();
    printFromPreview(path("plain.pdf"));
    EXPECT_FALSE(pdffile::textIn(pdffile::words(path("plain.pdf")), 1, foot).contains(u"Стр."));
    editor.RichEdit->document()->setModified(false);
    editor.hide();

    stampDialogs.answer(sampleCard());
    QTest::mouseClick(stampButton(), Qt::LeftButton);
    QTest::mouseClick(frameAndStamp(), Qt::LeftButton);
    editor.buildNextReportWith(build(false));
    open();
    EXPECT_EQ(objectGiven, QStringLiteral("Канализация"));
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(text().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
