#include "ui/ErrorText.h"

#include <stdexcept>

namespace ui {

QString errorText(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        // Nothing we throw comes here; still, no error box is ever empty.
    }
    return QStringLiteral("Непредвиденная ошибка");
}

}  // namespace ui
