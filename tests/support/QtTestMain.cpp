// main() for tests that need a Qt application object: QGuiApplication, or
// QApplication when built with FLOTATION_TEST_WIDGETS. The platform is
// offscreen unless the environment says otherwise.

#include <gtest/gtest.h>

#ifdef FLOTATION_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
