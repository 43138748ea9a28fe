// The desktop program's own start-up, ending as soon as its main window has
// been painted.
#include "app/Startup.h"
#include "bench/app/FirstPaint.h"

int main(int argc, char* argv[])
{
    return startup::runProgram(argc, argv, reportFirstPaintAndQuit);
}
