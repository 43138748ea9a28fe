#include "report/rtf/RtfError.h"

namespace rtf {

namespace {

QString describe(ReadFailure failure, qsizetype limit, const RefusedPicture& picture)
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
    case ReadFailure::Truncated:
        return QStringLiteral(
            "Документ RTF оборван: файл кончается, не закрыв группы документа (записан не "
            "полностью или поврежден).");
    case ReadFailure::PictureMemory:
        return QStringLiteral(
                   "Рисунок %1 документа (%2 × %3 точек) не помещается в память, отведенную "
                   "рисункам одного документа (%4 МБ): уменьшите рисунки или их число.")
            .arg(picture.number)
            .arg(picture.size.width())
            .arg(picture.size.height())
            .arg(limit / (1024 * 1024));
    }
    return {};
}

}  // namespace

ReadError::ReadError(ReadFailure failure, qsizetype limit)
    : std::runtime_error(describe(failure, limit, {}).toStdString()), failure_(failure), limit_(limit)
{
}

ReadError::ReadError(const RefusedPicture& picture, qsizetype limit)
    : std::runtime_error(describe(ReadFailure::PictureMemory, limit, picture).toStdString()),
      failure_(ReadFailure::PictureMemory), limit_(limit), picture_(picture)
{
}

QString ReadError::reason() const
{
    return describe(failure_, limit_, picture_);
}

}  // namespace rtf
