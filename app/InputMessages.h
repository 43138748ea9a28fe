#pragma once

#include <QString>

namespace calc {
class InputConversionError;
struct InputCheckResult;
}  // namespace calc

// What the window says when a command refuses its inputs. Each message
// names the input it is about by its table and symbol, or by its caption
// ("Параметры грунта, ϕ0", "Высота колодца H"), as the user finds it in the
// window, which then takes the user there.
namespace input_messages {

// A refusal of the input check; an empty input is named.
QString refusalText(const calc::InputCheckResult& check);

// A text that is not a number.
QString conversionText(const calc::InputConversionError& error);

}  // namespace input_messages
