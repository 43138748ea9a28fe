// The desktop program's own start-up, ending as soon as its main window has
// been painted.
#include "FirstPaint.h"
#include "Startup.h"

int main(int argc, char* argv[])
{
    return startup::runProgram(argc, argv, reportFirstPaintAndQuit);
}
