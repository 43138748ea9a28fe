#include "app/InputMessages.h"

#include "calc/CalcErrors.h"
#include "calc/InputCheck.h"

namespace input_messages {

namespace {

QString nameOf(calc::Input input)
{
    const std::string_view name = calc::inputName(input);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QString refusalText(const calc::InputCheckResult& check)
{
    const QString message = QString::fromStdString(check.message);
    if (check.status != calc::kInputEmpty || !check.input)
        return message;
    return message + QStringLiteral(": ") +
           QString::fromStdString(calc::emptyInputText(*check.input));
}

QString conversionText(const calc::InputConversionError& error)
{
    return nameOf(error.input()) + QStringLiteral(": ") + QString::fromUtf8(error.what());
}

}  // namespace input_messages
