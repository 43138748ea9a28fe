// The application object and the start-up sequence: errors that escape an
// event or the start-up are shown, and the program goes on or ends normally.
#include "app/AfterFirstPaint.h"
#include "app/FlotationApplication.h"
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "app/TOProge.h"
#include "report/editor/ScriptedEditorDialogs.h"
#include "report/editor/TFormOtchet.h"
#include "report/print/TQRep.h"
#include "tests/app/AppTestMain.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Kind = ui::ScriptedMessageBoxes::Kind;

FlotationApplication& application() { return static_cast<FlotationApplication&>(*qApp); }

// An object whose event handler fails.
class FailingReceiver : public QObject {
public:
    int events = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++events;
        throw std::runtime_error("Сбой обработчика");
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::applicationMessageBoxes().clear(); }
    const std::vector<ui::ScriptedMessageBoxes::Shown>& shown()
    {
        return apptest::applicationMessageBoxes().shown();
    }
};

}  // namespace

TEST_F(ApplicationTest, AnErrorEscapingAnEventIsShownAndTheLoopGoesOn)
{
    FailingReceiver receiver;
    QEvent failing(QEvent::User);
    EXPECT_FALSE(QApplication::sendEvent(&receiver, &failing));
    QApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QApplication::processEvents();
    EXPECT_EQ(receiver.events, 2);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].kind, Kind::Error);
    EXPECT_EQ(shown()[0].text, "Сбой обработчика");
}

TEST_F(ApplicationTest, AnErrorDuringStartUpIsShownAndTheProgramEndsWithZero)
{
    EXPECT_EQ(startup::runReportingErrors(application(),
                                          [] { throw std::runtime_error("Нет окна"); }),
              0);
    EXPECT_EQ(startup::runReportingErrors(application(), [] { throw 42; }), 0);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "Нет окна");
    EXPECT_EQ(shown()[1].text, "Непредвиденная ошибка");  // not a standard error
}

TEST_F(ApplicationTest, StartUpCreatesTheWindowsHiddenAndReachableWhileTheyLive)
{
    ui::ScriptedMessageBoxes boxes;
    reporteditor::ScriptedEditorDialogs dialogs;
    {
        startup::ProgramWindows windows(boxes, dialogs);
        ASSERT_EQ(MainForm, &windows.mainForm());
        ASSERT_NE(FormOtchet, nullptr);
        ASSERT_NE(QRep, nullptr);
        ASSERT_NE(OProge, nullptr);
        EXPECT_FALSE(MainForm->isVisible());
        EXPECT_FALSE(FormOtchet->isVisible());
        EXPECT_FALSE(OProge->isVisible());
        EXPECT_EQ(FormOtchet->parentWidget(), MainForm);
        EXPECT_EQ(OProge->parentWidget(), MainForm);
    }
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(FormOtchet, nullptr);
    EXPECT_EQ(QRep, nullptr);
    EXPECT_EQ(OProge, nullptr);
}

// Work deferred past the window's first paint runs once, after that paint,
// and never for a window that is gone before it was painted.
TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintOnly)
{
    int runs = 0;
    {
        QWidget window;
        window.resize(200, 100);
        afterFirstPaint(window, [&runs] { ++runs; });
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 0) << "not before the window is shown";
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs == 1; }, 5000));
        window.update();
        QTest::qWait(50);
        EXPECT_EQ(runs, 1);
    }
    {
        auto* unseen = new QWidget;
        afterFirstPaint(*unseen, [&runs] { ++runs; });
        delete unseen;
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(runs, 1);
}
