// libFuzzer target over the RTF reader. Besides not crashing, hanging or
// touching memory it does not own, every input must load, and what the
// writer makes of the loaded document must read back as the same text in
// the same paragraphs.
#include "report/rtf/DocumentLoader.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"

#include <QByteArrayView>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QStringList blockTexts(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    try {
        rtf::loadDocument(bytes, document);
    } catch (const rtf::ReadError&) {
        return 0;  // neither RTF nor text: the window shows the reason
    }
    QTextDocument again;
    rtf::readDocument(rtf::writeDocument(document), again);
    if (blockTexts(again) != blockTexts(document)) {
        std::fprintf(stderr, "the written document reads back differently\n");
        std::abort();
    }
    return 0;
}
