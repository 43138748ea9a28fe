#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace welltable {

// XML that cannot be read: not well-formed, or declaring entities. The
// message says why and where, line and column.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An XML document read piece by piece (Expat, as the workbook reader reads
// its parts): the handlers see each element by its local name as it opens
// and closes, so a file of any size is read without holding it. Entities
// are refused outright: a document that declares one stops with an error,
// no external entity or DTD is ever loaded, and Expat's protection against
// amplified expansion stays on besides.
class XmlEvents {
public:
    XmlEvents();
    XmlEvents(const XmlEvents&) = delete;
    XmlEvents& operator=(const XmlEvents&) = delete;
    virtual ~XmlEvents();

    // Reads the next piece; `last` for the final one. Throws XmlError.
    void feed(std::string_view piece, bool last);

    // Where the parser is: the line (from 1) of the element being handled.
    long line() const;

    // The value of the attribute named `wanted` (by its local name) among an
    // element's, or nothing.
    static const char* attribute(const char** attributes, std::string_view wanted);

protected:
    virtual void start(std::string_view name, const char** attributes) = 0;
    virtual void end(std::string_view name) = 0;
    // Stops reading from a handler: feed throws XmlError saying `why`.
    void stop(std::string why);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace welltable
