#pragma once

#include <string>
#include <string_view>

// Letter case of the texts users type into tables: the Latin and the
// Russian alphabet, in UTF-8.
namespace text {

// The text with the capitals A–Z, А–Я and Ё made small; every other byte as
// it is.
std::string lowerCase(std::string_view text);

// True when the texts are the same but for the case of those letters:
// «Песок» and «песок», «JUNCTIONS» and «Junctions».
bool sameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace text
