#include "welltable/XmlEvents.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <new>

namespace welltable {

namespace {

// The element's name without its namespace prefix: "lx:Struct" is "Struct".
std::string_view localName(const XML_Char* name)
{
    std::string_view text(name);
    const size_t colon = text.rfind(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

}  // namespace

struct XmlEvents::Parser {
    XML_Parser parser = XML_ParserCreate(nullptr);
    // Why reading stopped from a handler, before Expat knew of a fault.
    std::string refusal;
};

XmlEvents::XmlEvents() : parser_(std::make_unique<Parser>())
{
    if (!parser_->parser)
        throw std::bad_alloc();
    XML_Parser parser = parser_->parser;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(
        parser,
        [](void* self, const XML_Char* name, const XML_Char** attributes) {
            static_cast<XmlEvents*>(self)->start(localName(name), attributes);
        },
        [](void* self, const XML_Char* name) { static_cast<XmlEvents*>(self)->end(localName(name)); });
    // No entity is ever declared by the files read here: one that is stops
    // the reading before it can be expanded or fetched.
    XML_SetEntityDeclHandler(parser, [](void* self, const XML_Char*, int, const XML_Char*, int,
                                        const XML_Char*, const XML_Char*, const XML_Char*,
                                        const XML_Char*) {
        static_cast<XmlEvents*>(self)->stop("объявление сущности (<!ENTITY>) не принимается");
    });
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlEvents::~XmlEvents() { XML_ParserFree(parser_->parser); }

void XmlEvents::feed(std::string_view piece, bool last)
{
    XML_Parser parser = parser_->parser;
    while (true) {
        const int size = static_cast<int>(std::min<size_t>(piece.size(), INT_MAX / 2));
        const bool final = last && static_cast<size_t>(size) == piece.size();
        if (XML_Parse(parser, piece.data(), size, final) != XML_STATUS_OK) {
            const std::string why = !parser_->refusal.empty()
                                        ? parser_->refusal
                                        : XML_ErrorString(XML_GetErrorCode(parser));
            throw XmlError(why + " (строка " + std::to_string(XML_GetCurrentLineNumber(parser)) +
                           ", столбец " + std::to_string(XML_GetCurrentColumnNumber(parser) + 1) +
                           ")");
        }
        piece.remove_prefix(static_cast<size_t>(size));
        if (piece.empty())
            return;
    }
}

void XmlEvents::stop(std::string why)
{
    if (parser_->refusal.empty())
        parser_->refusal = std::move(why);
    XML_StopParser(parser_->parser, XML_FALSE);
}

long XmlEvents::line() const { return static_cast<long>(XML_GetCurrentLineNumber(parser_->parser)); }

const char* XmlEvents::attribute(const char** attributes, std::string_view wanted)
{
    for (const char** a = attributes; *a; a += 2) {
        if (localName(a[0]) == wanted)
            return a[1];
    }
    return nullptr;
}

}  // namespace welltable
