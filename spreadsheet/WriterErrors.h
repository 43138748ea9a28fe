#pragma once

#include <string>

namespace spreadsheet {

// Why the workbook library could not write, in Russian: `libraryError` is
// its lxw_error code, `systemError` the errno value the failing call left
// (0: none), said after the library's reason where a file was concerned
// ("не удалось записать архив книги: нет места на диске").
std::string writerErrorText(int libraryError, int systemError);

}  // namespace spreadsheet
