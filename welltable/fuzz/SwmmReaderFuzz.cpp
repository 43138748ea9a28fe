// libFuzzer target over the SWMM model reader: the bytes decoded as the
// reader decodes a file, its wells as records (NetworkRecordCheck.h) and
// the sections a refusal names, which must be UTF-8 as well.
#include "text/TextEncoding.h"
#include "text/Utf8.h"
#include "welltable/NetworkWells.h"
#include "welltable/SwmmRecords.h"
#include "welltable/fuzz/NetworkRecordCheck.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string model =
        text::decodeText(std::string_view(reinterpret_cast<const char*>(data), size)).text;
    const welltable::TableRecord header = welltable::networkHeader(false);
    for (const welltable::NetworkWell& well : welltable::swmmWells(model))
        fuzzcheck::checkNetworkRecord(welltable::networkRecord(well, false), header);
    if (!text::isValidUtf8(welltable::swmmSections(model)))
        fuzzcheck::fail("sections that are not UTF-8", 0);
    return 0;
}
