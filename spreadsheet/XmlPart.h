#pragma once

#include "spreadsheet/WorkbookErrors.h"

#include <expat.h>

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace spreadsheet {

class Archive;

// An XML part of a workbook, parsed as its bytes come out of the archive,
// piece by piece: the handlers see the elements by local name. Whatever the
// part holds, parsing takes bounded memory: the elements may nest
// kMaxNesting deep and a piece of markup may take kMaxMarkupBytes; past
// either, parsing stops with a PartError.
//
// Bytes that are not UTF-8 inside a text the part keeps (inText()) are
// replaced with U+FFFD and reported through textNotUtf8(), so that one
// damaged text costs its cell rather than the workbook; anywhere else they
// make the part not well-formed, as the XML parser finds it.
class XmlPart {
public:
    XmlPart();
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;
    virtual ~XmlPart();

    // Parses the archive's open entry on until the part pauses (false) or
    // ends (true). Throws PartError.
    bool parseFrom(Archive& archive);
    // Opens `entry` and parses all of it; false when the archive has no
    // such entry. Throws PartError.
    bool parseWhole(Archive& archive, const std::string& entry);

protected:
    virtual void start(std::string_view name, const XML_Char** attributes) = 0;
    virtual void end(std::string_view name) = 0;
    virtual void text(std::string_view) {}
    virtual bool inText() const { return false; }
    virtual void textNotUtf8() {}
    // Where the part is, for a message about damage found there ("ячейка
    // B5"); nothing when that says no more than the part's name.
    virtual std::optional<std::string> place() const { return std::nullopt; }

    // Stops parsing: parseFrom throws `error`.
    void stop(PartError::Kind kind, std::string detail);
    // Stops after the event being handled; the next parseFrom goes on there.
    void pause();

private:
    class Feeder;

    void onEvent() { eventSeen_ = true; }
    void startElement(const XML_Char* name, const XML_Char** attributes);
    void endElement(const XML_Char* name);
    [[noreturn]] void throwProblem(const std::string& entry) const;

    XML_Parser parser_;
    int depth_ = 0;
    bool eventSeen_ = false;
    std::optional<std::pair<PartError::Kind, std::string>> problem_;
    std::unique_ptr<Feeder> feeder_;
};

// The element's name without its namespace prefix: "x:row" is "row".
std::string_view localName(const XML_Char* name);

// A whole number of the XML, such as a row's number or a style's index;
// nothing for a text that is not one, or a number `Number` cannot hold.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text)
{
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return value;
}

// The value of the attribute named `wanted` (without its prefix); nullptr
// when the element has none.
const XML_Char* attribute(const XML_Char** attributes, std::string_view wanted);

}  // namespace spreadsheet
