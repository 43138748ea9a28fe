#pragma once

#include <expat.h>

#include <string>

namespace spreadsheet {

// What the XML parser's error `code` means, in Russian, for a message that
// names the file and the place: "закрывающий тег не совпадает с
// открывающим". Expat's own texts are English.
std::string xmlErrorText(XML_Error code);

}  // namespace spreadsheet
