// flotation-check: the flotation check for a whole table of wells, without a
// window. Each row is converted and computed exactly as the desktop program
// does it for the texts typed into its tables.
//
// This program links no Qt: a plain check starts at once and stays small. A
// command that asks for pictures or reports is run, unchanged, by
// flotation-check-files (files_main.cpp; see FilesChecker.h).

#include "cli/CheckerMain.h"
#include "cli/FilesChecker.h"

int main(int argc, char* argv[])
{
    return cli::checkerMain(argc, argv, [argc, argv](const cli::BatchOptions&) -> cli::FilesRequest {
        return cli::runFilesChecker(argc, argv);
    });
}
