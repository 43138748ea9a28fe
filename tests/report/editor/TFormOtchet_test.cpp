#include "tests/report/editor/EditorFixture.h"

#include "report/editor/ReportFiles.h"
#include "report/rtf/DocumentPictures.h"
#include "report/rtf/RtfReader.h"
#include "tests/support/ImageProbes.h"
#include "tests/support/PictureDocuments.h"

#include <QApplication>
#include <QLabel>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

namespace {

using Kind = ui::ScriptedMessageBoxes::Kind;
const QString kAskToSave = QStringLiteral("Текст в окне был изменен. Сохранить его?");

// The one box shown was the question whether to save the text, or no box
// was shown.
void expectAskedToSave(const ui::ScriptedMessageBoxes& boxes, bool asked)
{
    if (!asked) {
        EXPECT_TRUE(boxes.shown().empty());
        return;
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::QuestionYesNoCancel);
    EXPECT_EQ(boxes.shown()[0].text, kAskToSave);
}

QString statusPanel(const TFormOtchet& editor, const char* name)
{
    return editor.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

TEST_F(EditorTest, OpeningBuildsTheReportOfTheLastCalculation)
{
    open();
    EXPECT_TRUE(text().startsWith("РАСЧЕТ КОЛОДЦА ИЗ ПОЛИМЕРНОГО МАТЕРИАЛА НА ВСПЛЫТИЕ"));
    EXPECT_TRUE(text().contains("Условие устойчивости колодца на всплытие выполняется."));
    EXPECT_TRUE(modified()) << "a fresh report is saved nowhere yet";
    EXPECT_TRUE(editor.documentFileName().isEmpty());
    EXPECT_FALSE(editor.RichEdit->document()->isUndoAvailable()) << "building is not an edit";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EditorTest, AMissingTemplateIsReportedAndTriedAgainAtTheNextOpening)
{
    QFile::remove(path("mettext.rtf"));
    open();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.contains("mettext.rtf"));
    EXPECT_TRUE(text().isEmpty());
    EXPECT_TRUE(editor.isVisible()) << "the window stays open and usable";

    editor.hide();
    placeTemplate();
    open();
    EXPECT_TRUE(text().startsWith("РАСЧЕТ"));
}

TEST_F(EditorTest, ReactivationAfterPreviewKeepsTheUsersText)
{
    open();
    editor.RichEdit->setPlainText(QStringLiteral("мой текст"));
    // The preview is modal over the report window; close it as soon as it shows.
    QTimer::singleShot(0, [] {
        if (QWidget* preview = QApplication::activeModalWidget())
            preview->close();
    });
    editor.ToolButton1Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(text(), "мой текст");
}

TEST_F(EditorTest, SaveWritesRtfUnderAnyNameAndTheNextSaveWritesSilentlyFirst)
{
    open();
    const QString file = path("отчет.txt");
    dialogs.answerSave(file);
    editor.MSaveClick();
    EXPECT_TRUE(rtf::looksLikeRtf(contents(file)));
    EXPECT_FALSE(modified());
    EXPECT_EQ(editor.documentFileName(), file);

    editor.RichEdit->selectAll();
    editor.RichEdit->insertPlainText(QStringLiteral("исправлено"));
    dialogs.answerSave(std::nullopt);  // the dialog is shown again; cancel it
    editor.MSaveClick();
    QTextDocument saved;
    rtf::readDocument(contents(file), saved);
    EXPECT_EQ(saved.toPlainText(), "исправлено") << "written before the dialog";
    EXPECT_TRUE(modified()) << "a cancelled dialog leaves the flag";
    EXPECT_EQ(dialogs.saveDialogNames(), (std::vector<QString>{QStringLiteral("Отчет.rtf"), file}));
}

// The report is built anew at every opening: the file the last one was
// saved in is not this one's, and saving it asks for a name.
TEST_F(EditorTest, ABuiltReportBelongsToNoFileAndNeverOverwritesAnEarlierOne)
{
    open();
    const QString earlier = path("первый отчет.rtf");
    dialogs.answerSave(earlier);
    editor.MSaveClick();
    ASSERT_EQ(editor.documentFileName(), earlier);
    const QByteArray saved = contents(earlier);
    editor.hide();

    editor.setInputsSource([] { return reporttest::reportInputsFor("0,5"); });
    open();
    EXPECT_TRUE(editor.documentFileName().isEmpty());
    dialogs.answerSave(std::nullopt);
    editor.MSaveClick();
    EXPECT_EQ(contents(earlier), saved) << "the other report was not written over it";
    EXPECT_EQ(dialogs.saveDialogNames(),
              (std::vector<QString>{QStringLiteral("Отчет.rtf"), QStringLiteral("Отчет.rtf")}));
    EXPECT_TRUE(modified());
}

// Saving a new report offers a name: the well's, as a file may be named,
// or «Отчет» for a report of no well.
TEST_F(EditorTest, SavingABuiltReportOffersTheWellsName)
{
    editor.setInputsSource([] {
        ReportInputs inputs = defaultInputs();
        inputs.wellName = QStringLiteral("К-1/2");
        return inputs;
    });
    open();
    dialogs.answerSave(std::nullopt);
    editor.MSaveClick();
    boxes.answerNext(ui::Answer::No);
    editor.TBCreateClick();
    dialogs.answerSave(std::nullopt);
    editor.MSaveClick();
    EXPECT_EQ(dialogs.saveDialogNames(),
              (std::vector<QString>{QStringLiteral("К-1_2.rtf"), QStringLiteral("Отчет.rtf")}));
}

struct NameCase {
    const char* well;
    const char* offered;
};

class OfferedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(OfferedName, IsAFileNameOnLinuxAndWindows)
{
    EXPECT_EQ(reporteditor::proposedReportFileName(QString::fromUtf8(GetParam().well)),
              QString::fromUtf8(GetParam().offered));
}

INSTANTIATE_TEST_SUITE_P(
    Wells, OfferedName,
    ::testing::Values(NameCase{"КК-12", "КК-12.rtf"}, NameCase{"  К 7  ", "К 7.rtf"},
                      NameCase{"", "Отчет.rtf"}, NameCase{"  ", "Отчет.rtf"},
                      NameCase{"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.rtf"},
                      NameCase{"..", "Отчет.rtf"}, NameCase{".скрытый.", "скрытый.rtf"},
                      NameCase{"К1\t\u202Egpj.exe", "К1__gpj.exe.rtf"},
                      NameCase{"con", "con_.rtf"}, NameCase{"LPT1", "LPT1_.rtf"}));

// The status bar of a report just built says nothing yet: not the place
// and the mark of the text shown before.
TEST_F(EditorTest, TheStatusBarStartsCleanForANewReport)
{
    open();
    editor.RichEdit->setFocus();
    QTest::keyClicks(editor.RichEdit, "ab");
    ASSERT_EQ(statusPanel(editor, "StatusPanel1"), "1: 3");
    editor.RichEdit->document()->setModified(false);
    editor.hide();
    open();
    EXPECT_EQ(statusPanel(editor, "StatusPanel1"), "");
    EXPECT_EQ(statusPanel(editor, "StatusPanel2"), "");

    QTest::keyClicks(editor.RichEdit, "c");
    ASSERT_EQ(statusPanel(editor, "StatusPanel2"), "модиф.");
    boxes.answerNext(ui::Answer::No);
    editor.TBCreateClick();
    EXPECT_EQ(statusPanel(editor, "StatusPanel1"), "");
    EXPECT_EQ(statusPanel(editor, "StatusPanel2"), "");
}

struct CloseCase {
    const char* name;
    bool edited;
    bool byEscape;  // otherwise the close box
    std::optional<ui::Answer> answer;  // none: no question expected
    std::optional<const char*> saveAs;  // the save dialog's answer; none: cancelled
    bool closed;
};

class ClosingTheWindow : public EditorTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTheWindow, AsksAboutEditsAndNeverLosesThemUnasked)
{
    const CloseCase& c = GetParam();
    open();
    if (c.edited) {
        editor.RichEdit->setFocus();
        editor.RichEdit->moveCursor(QTextCursor::End);
        editor.RichEdit->insertPlainText(QStringLiteral(" Проверил Иванов."));
    }
    if (c.answer)
        boxes.answerNext(*c.answer);
    if (c.saveAs)
        dialogs.answerSave(path(*c.saveAs));
    const QString before = text();

    if (c.byEscape)
        QTest::keyClick(editor.RichEdit, Qt::Key_Escape);
    else
        editor.close();

    expectAskedToSave(boxes, c.answer.has_value());
    EXPECT_EQ(editor.isVisible(), !c.closed);
    if (!c.closed) {
        EXPECT_EQ(text(), before);
    }
    if (c.saveAs) {
        QTextDocument saved;
        rtf::readDocument(contents(path(*c.saveAs)), saved);
        EXPECT_TRUE(saved.toPlainText().contains("Проверил Иванов."));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClosingTheWindow,
    ::testing::Values(
        CloseCase{"BuiltReportClosesUnasked", false, false, std::nullopt, std::nullopt, true},
        CloseCase{"EscapeOnABuiltReportClosesUnasked", false, true, std::nullopt, std::nullopt,
                  true},
        CloseCase{"CancelKeepsTheWindow", true, false, ui::Answer::Cancel, std::nullopt, false},
        CloseCase{"EscapeThenCancelKeepsTheWindow", true, true, ui::Answer::Cancel,
                  std::nullopt, false},
        CloseCase{"NoDropsTheEdits", true, true, ui::Answer::No, std::nullopt, true},
        CloseCase{"YesSavesThenCloses", true, false, ui::Answer::Yes, "проверен.rtf", true},
        CloseCase{"YesWithTheSaveCancelledKeepsTheWindow", true, false, ui::Answer::Yes,
                  std::nullopt, false}),
    [](const ::testing::TestParamInfo<CloseCase>& row) { return std::string(row.param.name); });

TEST_F(EditorTest, AnOpenedFileClosesUnaskedUntilItIsEdited)
{
    open();
    dialogs.answerSave(path("отчет.rtf"));
    editor.MSaveClick();
    boxes.clear();
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EditorTest, AFailedSaveShowsTheErrorAndKeepsTextFlagAndOldFile)
{
    open();
    dialogs.answerSave(path("нет такой папки/отчет.rtf"));
    editor.actions.MSave->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.contains("отчет.rtf"));
    EXPECT_TRUE(modified());
    EXPECT_TRUE(text().startsWith("РАСЧЕТ"));
}

TEST_F(EditorTest, AFailedSaveLeavesTheOldFileWhole)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop the superuser";
    open();
    QDir(folder.path()).mkdir("locked");
    const QString file = path("locked/отчет.rtf");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    dialogs.answerSave(file);
    editor.actions.MSave->trigger();
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    EXPECT_EQ(contents(file), "old");
    EXPECT_TRUE(modified());
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(EditorTest, OpenReadsRtfAndPlainTextAndKeepsTheTextWhenAFileCannotBeRead)
{
    open();
    QFile plain(path("заметки.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("первая строка\nвторая строка\n");
    plain.close();

    boxes.answerNext(ui::Answer::No);  // the built report is not saved
    dialogs.answerOpen(plain.fileName());
    editor.TBOpenClick();
    EXPECT_EQ(text(), "первая строка\nвторая строка\n");
    EXPECT_FALSE(modified());
    EXPECT_EQ(editor.documentFileName(), plain.fileName());

    dialogs.answerSave(path("копия.rtf"));
    editor.MSaveClick();
    dialogs.answerOpen(path("копия.rtf"));
    editor.TBOpenClick();
    EXPECT_EQ(text(), "первая строка\nвторая строка\n");

    dialogs.answerOpen(path("нет такого файла.rtf"));
    editor.actions.TBOpen->trigger();
    EXPECT_EQ(boxes.shown().back().kind, Kind::Error);
    EXPECT_EQ(text(), "первая строка\nвторая строка\n");
    EXPECT_EQ(editor.documentFileName(), path("копия.rtf"));
}

// A report with a picture, saved and opened again, shows the picture: an
// image object of the document, drawn in the window at its size.
TEST_F(EditorTest, ASavedPictureOpensAgainAsAnImage)
{
    open();
    QImage chart(60, 40, QImage::Format_RGB32);
    chart.fill(Qt::magenta);
    QTextCursor cursor(editor.RichEdit->document());
    rtf::insertPicture(cursor, chart);
    cursor.insertBlock();
    dialogs.answerSave(path("с рисунком.rtf"));
    editor.MSaveClick();

    editor.TBCreateClick();
    ASSERT_TRUE(picturetest::shownPictures(*editor.RichEdit->document()).empty());
    dialogs.answerOpen(path("с рисунком.rtf"));
    editor.TBOpenClick();

    const auto pictures = picturetest::shownPictures(*editor.RichEdit->document());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, chart.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(pictures[0].size, QSizeF(60, 40));
    EXPECT_FALSE(modified());
    const QImage shown = editor.RichEdit->viewport()->grab().toImage();
    // The caret may stand on the picture's left edge.
    EXPECT_GE(scheme::testing::countPixels(shown, shown.rect(), qRgb(255, 0, 255)), 59 * 40);
}

struct NewCase {
    const char* title;
    std::optional<ui::Answer> answer;  // none: the text was not modified
    std::optional<const char*> saveAs;  // the save dialog's answer; none: cancelled
    bool emptied;
};

class NewDocument : public EditorTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewDocument, AsksForModifiedTextAndNeverLosesItSilently)
{
    const NewCase& p = GetParam();
    open();
    if (!p.answer)
        editor.RichEdit->document()->setModified(false);
    else
        boxes.answerNext(*p.answer);
    if (p.saveAs)
        dialogs.answerSave(path(*p.saveAs));
    editor.TBCreateClick();

    expectAskedToSave(boxes, p.answer.has_value());
    EXPECT_EQ(text().isEmpty(), p.emptied) << p.title;
    if (p.emptied) {
        EXPECT_FALSE(modified()) << p.title;
        EXPECT_TRUE(editor.documentFileName().isEmpty()) << p.title;
    }
    if (p.saveAs) {
        EXPECT_TRUE(rtf::looksLikeRtf(contents(path(*p.saveAs)))) << p.title;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NewDocument,
    ::testing::Values(NewCase{"not modified: no question", std::nullopt, std::nullopt, true},
                      NewCase{"Cancel changes nothing", ui::Answer::Cancel, std::nullopt, false},
                      NewCase{"No discards", ui::Answer::No, std::nullopt, true},
                      NewCase{"Yes and saved", ui::Answer::Yes, "новый.rtf", true},
                      NewCase{"Yes, save cancelled: the text stays", ui::Answer::Yes,
                              std::nullopt, false}));

TEST_F(EditorTest, FontDialogStartsFromTheSelectionAndAppliesToIt)
{
    open();
    QTextCursor cursor = editor.RichEdit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    editor.RichEdit->setTextCursor(cursor);
    const QFont before = editor.RichEdit->currentCharFormat().font();

    QFont chosen(QStringLiteral("Liberation Serif"), 14);
    chosen.setItalic(true);
    dialogs.answerFont(reporteditor::FontChoice{chosen, QColor(Qt::darkRed)});
    editor.TBFontClick();
    ASSERT_EQ(dialogs.fontDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fontDialogs()[0].font.family(), before.family());

    const QTextCharFormat applied = editor.RichEdit->currentCharFormat();
    EXPECT_EQ(applied.font().pointSize(), 14);
    EXPECT_TRUE(applied.font().italic());
    EXPECT_EQ(applied.foreground().color(), QColor(Qt::darkRed));

    dialogs.answerFont(std::nullopt);  // Cancel changes nothing
    editor.TBFontClick();
    EXPECT_EQ(editor.RichEdit->currentCharFormat().font().pointSize(), 14);
}

// The tool buttons answer Enter while they have the focus, as Space.
TEST_F(EditorTest, EnterPressesTheFocusedToolButton)
{
    open();
    auto* center = editor.findChild<QToolButton*>("TBCenter");
    center->setFocus();
    QTest::keyClick(center, Qt::Key_Return);
    EXPECT_TRUE(editor.actions.TBCenter->isChecked());
    EXPECT_EQ(editor.RichEdit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(EditorTest, AlignmentButtonsAreOneGroupAndAlignTheParagraph)
{
    open();
    EXPECT_TRUE(editor.actions.TBLeft->isChecked());
    editor.findChild<QToolButton*>("TBCenter")->click();
    EXPECT_TRUE(editor.actions.TBCenter->isChecked());
    EXPECT_FALSE(editor.actions.TBLeft->isChecked());
    EXPECT_EQ(editor.RichEdit->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    editor.findChild<QToolButton*>("TBRight")->click();
    EXPECT_TRUE(editor.RichEdit->alignment() & Qt::AlignRight);

    // Moving into another paragraph leaves the buttons as they are.
    editor.RichEdit->moveCursor(QTextCursor::End);
    EXPECT_TRUE(editor.actions.TBRight->isChecked());
}

TEST_F(EditorTest, CtrlZUndoesTheLastEditAndTheStatusBarFollowsKeys)
{
    open();
    editor.RichEdit->setFocus();
    editor.RichEdit->moveCursor(QTextCursor::Start);
    EXPECT_EQ(statusPanel(editor, "StatusPanel1"), "") << "panels change only on key and mouse";
    QTest::keyClicks(editor.RichEdit, "ab");
    EXPECT_TRUE(text().startsWith("abРАСЧЕТ"));
    EXPECT_EQ(statusPanel(editor, "StatusPanel1"), "1: 3");
    EXPECT_EQ(statusPanel(editor, "StatusPanel2"), "модиф.");

    QTest::keyClick(editor.RichEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(text().startsWith("РАСЧЕТ"));
    editor.EditUndo1Execute();  // the button's command: nothing more to undo
    EXPECT_TRUE(text().startsWith("РАСЧЕТ"));

    QTest::keyClick(editor.RichEdit, Qt::Key_Down);
    EXPECT_EQ(statusPanel(editor, "StatusPanel1").section(':', 0, 0), "2");
}

TEST_F(EditorTest, ToolBarCarriesThirteenButtonsWithTheirTooltips)
{
    open();
    const std::pair<const char*, const char*> buttons[] = {
        {"TBCreate", "Cоздать"},        {"TBOpen", "Открыть"},
        {"MSave", "Сохранить"},         {"TBPrint", "Печать"},
        {"ToolButton1", "Предварительный просмотр"},
        {"TBCut", "Вырезать"},          {"TBCopy", "Копировать"},
        {"TBPaste", "Вставить"},        {"TBUndo", "Undo"},
        {"TBFont", "Шрифт"},            {"TBLeft", "Влево"},
        {"TBCenter", "По центру"},      {"TBRight", "Вправо"},
    };
    for (const auto& [name, tooltip] : buttons) {
        auto* button = editor.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tooltip)) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
}

// The test machine's printers are no business of the test: this runs only
// where Qt finds none (no print system, or one without printers).
TEST_F(EditorTest, PrintingWithoutAPrinterSaysSoAndKeepsTheText)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    open();
    const QString before = text();
    editor.actions.TBPrint->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("Отчет не напечатан: принтер не найден."));
    EXPECT_EQ(text(), before);
}

}  // namespace
