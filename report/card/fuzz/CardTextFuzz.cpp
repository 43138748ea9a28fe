// libFuzzer target over the card reader: any bytes are a card or a
// CardError; a card's texts are UTF-8, and the text written of it reads
// back as the same card, each value made one line.
#include "report/card/CardText.h"
#include "text/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "card: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reportcard::ProjectCard card;
    try {
        card = reportcard::parseProjectCard(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const reportcard::CardError& error) {
        if (error.line() < 1 || !text::isValidUtf8(error.what()))
            fail("an error without its line or not in UTF-8");
        return 0;
    }
    reportcard::ProjectCard oneLine = card;
    for (const reportcard::CardField& field : reportcard::kCardFields) {
        if (!text::isValidUtf8(card.*field.member))
            fail("a value that is not UTF-8");
        oneLine.*field.member = reportcard::oneLine(card.*field.member);
    }
    try {
        if (reportcard::parseProjectCard(reportcard::formatProjectCard(card)) != oneLine)
            fail("the written card reads back differently");
    } catch (const reportcard::CardError&) {
        fail("the written card is refused");
    }
    return 0;
}
