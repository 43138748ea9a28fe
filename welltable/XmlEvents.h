#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace welltable {

// XML that cannot be read: not well-formed, declaring entities, in an
// encoding the reader does not know, or past a bound on what reading may
// hold. The message says why and where, line and column.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An XML document read piece by piece (Expat, as the workbook reader reads
// its parts): the handlers see each element by its local name as it opens
// and closes, so a file of any size is read without holding it. Reading
// takes bounded memory whatever the file holds, with the workbook reader's
// bounds (spreadsheet/ReadingLimits.h): elements nest at most kMaxNesting
// deep, a piece of markup (a tag with its attributes, a comment) takes at
// most kMaxMarkupBytes, and so do the names of the elements open at once;
// past any of them reading stops with an error naming the bound.
//
// Entities are refused outright: a document that declares one stops with an
// error, no external entity or DTD is ever loaded, and Expat's protection
// against amplified expansion stays on besides. The encoding is the one the
// XML declaration names: UTF-8 and UTF-16 (the default), and windows-1251,
// as Russian Windows programs write it. The parser's messages are Russian.
class XmlEvents {
public:
    XmlEvents();
    XmlEvents(const XmlEvents&) = delete;
    XmlEvents& operator=(const XmlEvents&) = delete;
    virtual ~XmlEvents();

    // Reads the next piece; `last` for the final one. Throws XmlError.
    // Nothing more is read once a handler called endReading().
    void feed(std::string_view piece, bool last);

    // Where the parser is: the line (from 1) of the element being handled.
    long line() const;

    // A handler ended the reading: the document says no more that matters.
    bool readingEnded() const;

protected:
    virtual void start(std::string_view name, const char** attributes) = 0;
    virtual void end(std::string_view name) = 0;
    // Stops reading from a handler: feed throws XmlError saying `why`.
    void stop(std::string why);
    // Ends reading from a handler without an error.
    void endReading();

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace welltable
