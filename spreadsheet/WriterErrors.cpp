/*
 * Turns an error code of libxlsxwriter into a Russian message. The code is looked up among fixed
 * reasons, and where the reason concerns work on a file, the text of the system's own error
 * follows it after a colon. A code without a reason gives a message with its number instead.
 */
#include "spreadsheet/WriterErrors.h"

#include "files/SystemErrors.h"

#include <xlsxwriter.h>

namespace spreadsheet {

namespace {

// The library's reason; `file` when the system's reason belongs after it.
struct LibraryReason {
    // Points to a string literal, so nothing has to own or free it; null marks a code without a
    // reason.
    const char* text;
    bool file;
};

LibraryReason libraryReason(int error)
{
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return {"не хватает памяти", false};
    case LXW_ERROR_CREATING_XLSX_FILE:
        return {"не удалось создать файл книги", true};
    case LXW_ERROR_CREATING_TMPFILE:
        return {"не удалось записать временный файл книги", true};
    case LXW_ERROR_READING_TMPFILE:
        return {"не удалось прочитать временный файл книги", true};
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return {"не удалось записать архив книги", true};
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
        return {"ошибка при сжатии книги", false};
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
        return {"имя листа длиннее 31 знака", false};
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
        return {"в имени листа есть знак, недопустимый в Excel: [ ] : * ? / \\", false};
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
        return {"имя листа начинается или кончается апострофом", false};
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
        return {"в книге уже есть лист с таким именем", false};
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return {"текст длиннее 32 767 знаков, которые вмещает ячейка", false};
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return {"ячейка за пределами листа Excel (1 048 576 строк, 16 384 столбца)", false};
    default:
        return {nullptr, false};
    }
}

}  // namespace

std::string writerErrorText(int libraryError, int systemError)
{
    const LibraryReason reason = libraryReason(libraryError);
    if (!reason.text)
        return "ошибка библиотеки записи книг с кодом " + std::to_string(libraryError);
    std::string text = reason.text;
    // A system error of 0 adds nothing. For a reason not marked `file`, such as a sheet name
    // already in use, even a nonzero system error is left out, since it would say nothing about
    // the cause.
    if (reason.file && systemError != 0)
        text += ": " + files::systemErrorText(systemError);
    return text;
}

}  // namespace spreadsheet
