#include "welltable/CsvFields.h"

#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

namespace welltable {

bool startsLikeFormula(std::string_view text)
{
    const char first = text.empty() ? '\0' : text.front();
    if (first != '=' && first != '+' && first != '-' && first != '@' && first != '\t' && first != '\r')
        return false;
    // A number is typed with a comma or a point.
    for (const char separator : {calc::kDecimalComma, calc::kDecimalPoint}) {
        try {
            calc::parseNumber(text, separator);
            return false;
        } catch (const calc::ConversionError&) {
        }
    }
    return true;
}

}  // namespace welltable
