// flotation-check-files: flotation-check with the pictures and reports
// (--schemes, --charts, --reports, --pdf), which need Qt. flotation-check runs it in
// its own place for such a command (FilesChecker.h); run directly, it is the
// same checker.

#include "cli/CheckerMain.h"
#include "cli/RowFiles.h"

#include <memory>

int main(int argc, char* argv[])
{
    return cli::checkerMain(argc, argv, [argv](const cli::BatchOptions& options) -> cli::FilesRequest {
        return std::make_unique<cli::RowFiles>(options, argv[0]);
    });
}
