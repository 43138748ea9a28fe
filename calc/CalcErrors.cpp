#include "calc/CalcErrors.h"

namespace calc {

std::string describe(FloatFault fault)
{
    switch (fault) {
    case FloatFault::DivisionByZero:
        return "Деление на ноль";
    case FloatFault::InvalidOperation:
        return "Недопустимая операция с плавающей точкой";
    case FloatFault::Overflow:
        return "Переполнение при операции с плавающей точкой";
    }
    return {};
}

FloatingPointError::FloatingPointError(FloatFault fault)
    : std::runtime_error(describe(fault)), fault_(fault)
{
}

namespace {
std::string conversionMessage(std::string_view text)
{
    if (text.empty())
        return "Пустое значение не является числом";
    return "Значение «" + std::string(text) + "» не является числом";
}
}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(conversionMessage(text)), text_(text)
{
}

ConversionError::ConversionError(std::string_view text, const std::string& message)
    : std::runtime_error(message), text_(text)
{
}

}  // namespace calc
