// Test main for the print and preview commands, which need widgets.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The same fonts and pixels with or without a desktop, also when the
    // test runner lists the tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
