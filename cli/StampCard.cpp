#include "cli/StampCard.h"

#include "cli/BatchOptions.h"
#include "files/FileSystemCalls.h"
#include "report/card/CardText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace cli {

reportcard::ProjectCard readStampCard(const std::string& path)
{
    const std::string file = "карточка штампа «" + path + "»";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(files::openForReading(path),
                                                                 &std::fclose);
    if (!stream)
        throw UsageError("не удалось открыть карточку штампа «" + path + "»: " +
                         std::strerror(errno));
    // One byte past the limit tells a file that is too large.
    std::string text(reportcard::kMaxCardFileBytes + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), stream.get()));
    if (std::ferror(stream.get()))
        throw UsageError("не удалось прочитать карточку штампа «" + path + "»: " +
                         std::strerror(errno));
    if (text.size() > reportcard::kMaxCardFileBytes)
        throw UsageError(file + " больше " +
                         std::to_string(reportcard::kMaxCardFileBytes / 1024) +
                         " КБ: это не карточка штампа");
    try {
        reportcard::ProjectCard card = reportcard::parseProjectCard(text);
        reportcard::placeLogoBesideCard(card, path);
        return card;
    } catch (const reportcard::CardError& error) {
        throw UsageError(file + ", " + error.what());
    }
}

}  // namespace cli
