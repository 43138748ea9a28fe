#include "cli/StampCard.h"

#include "cli/BatchOptions.h"
#include "files/FileSystemCalls.h"
#include "files/SystemErrors.h"
#include "report/card/CardText.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace cli {

reportcard::ProjectCard readStampCard(const std::string& path)
{
    const std::string file = "карточка штампа «" + path + "»";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(files::openForReading(path),
                                                                 &std::fclose);
    if (!stream)
        throw InputFileError("не удалось открыть карточку штампа «" + path + "»: " +
                             files::systemErrorText(errno));
    // One byte past the limit tells a file that is too large.
    std::string text(reportcard::kMaxCardFileBytes + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), stream.get()));
    if (std::ferror(stream.get()))
        throw InputFileError("не удалось прочитать карточку штампа «" + path + "»: " +
                             files::systemErrorText(errno));
    if (text.size() > reportcard::kMaxCardFileBytes)
        throw InputFileError(file + " больше " +
                             std::to_string(reportcard::kMaxCardFileBytes / 1024) +
                             " КБ: это не карточка штампа");
    try {
        reportcard::ProjectCard card = reportcard::parseProjectCard(text);
        reportcard::placeLogoBesideCard(card, path);
        return card;
    } catch (const reportcard::CardError& error) {
        throw InputFileError(file + ", " + error.what());
    }
}

}  // namespace cli
