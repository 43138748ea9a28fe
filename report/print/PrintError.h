#pragma once

#include <stdexcept>

// A report that could not be printed or written, with a message in Russian
// for the user.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
