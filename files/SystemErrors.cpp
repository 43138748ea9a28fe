#include "files/SystemErrors.h"

#include <cerrno>

namespace files {

namespace {

struct ErrorText {
    int number;
    const char* text;
};

// The reasons a file call fails in practice; each errno value that a system
// defines under another name too (EWOULDBLOCK, EOPNOTSUPP) is left to the
// number it shares.
const ErrorText kErrorTexts[] = {
    {ENOSPC, "нет места на диске"},
    {EACCES, "доступ запрещён"},
    {EPERM, "операция не разрешена"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ENOENT, "нет такого файла или папки"},
    {ENOTDIR, "часть пути — не папка"},
    {EISDIR, "это папка"},
    {EROFS, "файловая система только для чтения"},
    {EFBIG, "файл слишком большой"},
#ifdef EDQUOT
    {EDQUOT, "превышена дисковая квота"},
#endif
    {EIO, "ошибка ввода-вывода"},
    {EEXIST, "файл уже существует"},
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {ELOOP, "слишком много символических ссылок"},
    {ENOMEM, "не хватает памяти"},
    {EBUSY, "файл занят"},
#ifdef ETXTBSY
    {ETXTBSY, "файл занят: он исполняется"},
#endif
    {EXDEV, "файлы на разных дисках"},
    {EINVAL, "недопустимое имя файла или действие"},
    {EPIPE, "читающая сторона канала закрыта"},
    {EBADF, "файл не открыт для записи"},
    {ENXIO, "нет такого устройства или у канала нет читающей стороны"},
    {ENODEV, "нет такого устройства"},
    {ESPIPE, "файл не допускает перемещения по нему"},
    {EAGAIN, "ресурс временно недоступен"},
    {EINTR, "операция прервана сигналом"},
    {ENOTEMPTY, "папка не пуста"},
    {EMLINK, "слишком много ссылок на файл"},
#ifdef ESTALE
    {ESTALE, "файл на сетевом диске больше недоступен"},
#endif
#ifdef ETIMEDOUT
    {ETIMEDOUT, "истекло время ожидания"},
#endif
};

}  // namespace

std::string systemErrorText(int errorNumber)
{
    for (const ErrorText& known : kErrorTexts) {
        if (known.number == errorNumber)
            return known.text;
    }
    return "ошибка системы с кодом " + std::to_string(errorNumber);
}

std::string systemErrorText(const std::error_code& error)
{
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category())
        return systemErrorText(condition.value());
    return "ошибка системы с кодом " + std::to_string(error.value());
}

}  // namespace files
