// The main() of the window tests: one application object for the whole run,
// on the offscreen platform unless a display is asked for. The offscreen
// screen is the one the test program is built for (screens/*.json): its
// size is all the windows have, as on a real screen less its task bar.
// Errors that escape an event reach the scripted boxes, where a test can
// find them.
#include "tests/app/AppTestMain.h"

#include "app/FlotationApplication.h"
#include "app/Startup.h"

#include <gtest/gtest.h>

namespace apptest {

namespace {
ui::ScriptedMessageBoxes* applicationBoxes = nullptr;
}

ui::ScriptedMessageBoxes& applicationMessageBoxes() { return *applicationBoxes; }

}  // namespace apptest

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FLOTATION_TEST_SCREEN);
    ::testing::InitGoogleTest(&argc, argv);
    ui::ScriptedMessageBoxes boxes;
    apptest::applicationBoxes = &boxes;
    FlotationApplication app(argc, argv, boxes);
    startup::installRussianTranslations(app);
    return RUN_ALL_TESTS();
}
