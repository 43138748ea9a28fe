// libFuzzer target over the LandXML reader on a memory buffer: besides not
// crashing, hanging or touching memory it does not own, it must give the
// network header first, then records as NetworkRecordCheck.h says, or
// refuse the file with a TableError; nothing else may escape.
#include "welltable/LandXmlRecords.h"
#include "welltable/NetworkWells.h"
#include "welltable/TableFiles.h"
#include "welltable/fuzz/NetworkRecordCheck.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;  // fmemopen refuses an empty buffer
    std::FILE* input = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!input)
        return 0;
    welltable::LandXmlRecords records(input, "fuzz.xml");  // closes the file
    const welltable::TableRecord header = welltable::networkHeader(true);
    try {
        welltable::TableRecord record;
        if (!records.next(record) || record.fields != header.fields)
            fuzzcheck::fail("no network header first", record.line);
        while (records.next(record))
            fuzzcheck::checkNetworkRecord(record, header);
    } catch (const welltable::TableError&) {
    }
    return 0;
}
