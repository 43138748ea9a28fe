#include "report/rtf/RtfError.h"

namespace rtf {

namespace {

QString describe(ReadFailure failure, qsizetype limit)
{
    switch (failure) {
    case ReadFailure::NotRtf:
        return QStringLiteral("Файл не является документом RTF.");
    case ReadFailure::NestingTooDeep:
        return QStringLiteral("Документ RTF поврежден: слишком глубокая вложенность групп.");
    case ReadFailure::NotText:
        return QStringLiteral(
            "Не удается загрузить файл: это не документ RTF и не текст в кодировке "
            "UTF-8 или Windows-1251.");
    case ReadFailure::TooManyParagraphs:
        return QStringLiteral("В документе больше %1 абзацев, это больше допустимого.").arg(limit);
    case ReadFailure::TooManyFonts:
        return QStringLiteral("В таблице шрифтов документа больше %1 шрифтов, это больше допустимого.")
            .arg(limit);
    }
    return {};
}

}  // namespace

ReadError::ReadError(ReadFailure failure, qsizetype limit)
    : std::runtime_error(describe(failure, limit).toStdString()), failure_(failure), limit_(limit)
{
}

QString ReadError::reason() const
{
    return describe(failure_, limit_);
}

}  // namespace rtf
