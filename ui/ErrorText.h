#pragma once

#include <QString>

#include <exception>

namespace ui {

// The text an error box shows for an exception that ended a command: the
// message of a standard exception (UTF-8), or "Непредвиденная ошибка" for
// anything else, so that no error box is ever empty.
QString errorText(const std::exception_ptr& error);

}  // namespace ui
