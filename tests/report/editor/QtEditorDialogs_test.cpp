// The report window's own save dialog, Qt's file dialog driven as a user
// drives it: a filter chosen in its list, a name typed.
#include "report/editor/QtEditorDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct TypedName {
    const char* name;
    int filter;  // 0 RTF, 1 text, 2 all files
    const char* typed;
    const char* saved;
};

class SaveDialog : public ::testing::TestWithParam<TypedName> {};

TEST_P(SaveDialog, ATypedNameGetsTheExtensionOfTheChosenFilter)
{
    const TypedName& c = GetParam();
    QTemporaryDir folder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(folder.path());
        auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(filters, nullptr);
        ASSERT_NE(name, nullptr);
        filters->setFocus();
        for (int step = 0; step < c.filter; ++step)
            QTest::keyClick(filters, Qt::Key_Down);
        name->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(name, Qt::Key_Return);
    });
    reporteditor::QtEditorDialogs dialogs;
    const std::optional<QString> chosen = dialogs.chooseFileToSave(nullptr, QString());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).fileName(), QString::fromUtf8(c.saved));
}

INSTANTIATE_TEST_SUITE_P(
    Filters, SaveDialog,
    ::testing::Values(TypedName{"Rtf", 0, "отчет", "отчет.rtf"},
                      TypedName{"Text", 1, "отчет", "отчет.txt"},
                      TypedName{"AllFilesGetRtfWhichTheDocumentIs", 2, "отчет", "отчет.rtf"},
                      TypedName{"AnExtensionTypedStays", 0, "отчет.doc", "отчет.doc"}),
    [](const ::testing::TestParamInfo<TypedName>& row) { return std::string(row.param.name); });

}  // namespace
