#include "report/rtf/RtfError.h"

namespace rtf {

namespace {

QString describe(ReadFailure failure)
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
    }
    return {};
}

}  // namespace

ReadError::ReadError(ReadFailure failure)
    : std::runtime_error(describe(failure).toStdString()), failure_(failure)
{
}

QString ReadError::reason() const
{
    return describe(failure_);
}

}  // namespace rtf
