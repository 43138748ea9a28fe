#pragma once

#include <string>

namespace welltable {

// The header and one example row: the default case of the window.
std::string templateText();

}  // namespace welltable
