#pragma once

#include "report/editor/ScriptedEditorDialogs.h"
#include "report/editor/TFormOtchet.h"
#include "report/print/TQRep.h"
#include "tests/support/ReportTestInputs.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

// The program's settings of a test's own, in its folder, set before a
// window reads them.
struct TestSettings {
    explicit TestSettings(const QTemporaryDir& folder)
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           folder.filePath(QStringLiteral("settings")));
    }
};

// The report window over a working folder that holds the report template,
// with its own settings, scripted message boxes and dialogs and the report
// inputs of the window's start-up calculation.
class EditorTest : public ::testing::Test {
protected:
    EditorTest() : editor(boxes, dialogs)
    {
        editor.setPrintLayout(layout);
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
        placeTemplate();
        editor.setInputsSource([] { return defaultInputs(); });
    }
    ~EditorTest() override
    {
        editor.hide();
        QDir::setCurrent(previousFolder_);
    }

    static ReportInputs defaultInputs() { return reporttest::reportInputsFor("1,5"); }

    void placeTemplate()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(FLOTATION_REPORT_TEMPLATE),
                                folder.filePath(QStringLiteral("mettext.rtf"))));
    }

    // Opens the window as the main window does and lets it build the report.
    void open()
    {
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        QCoreApplication::processEvents();
    }

    QString text() const { return editor.RichEdit->toPlainText(); }
    bool modified() const { return editor.RichEdit->document()->isModified(); }
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    TestSettings settings{folder};
    TQRep layout;
    ui::ScriptedMessageBoxes boxes;
    reporteditor::ScriptedEditorDialogs dialogs;
    TFormOtchet editor;

private:
    QString previousFolder_;
};
