// Test main for the print tests. The print core runs under a QGuiApplication
// alone, as in the batch checker; the print and preview commands are built
// with PRINT_TESTS_NEED_WIDGETS and run under a QApplication.
#ifdef PRINT_TESTS_NEED_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The same fonts and pixels with or without a desktop, also when the
    // test runner lists the tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
