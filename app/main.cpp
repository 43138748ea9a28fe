/*
 * Hands the command line to startup::runProgram and returns its result.
 */
#include "app/Startup.h"

int main(int argc, char* argv[])
{
    return startup::runProgram(argc, argv);
}
