#pragma once

// What every record a network reader hands on must be, whatever the file
// holds: as many fields as its header, valid UTF-8 throughout (every output
// carries them on), a line from 1, and an error that begins with that line.
#include "text/Utf8.h"
#include "welltable/TableRecord.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzcheck {

[[noreturn]] inline void fail(const char* what, long line)
{
    std::fprintf(stderr, "record at line %ld: %s\n", line, what);
    std::abort();
}

inline void checkNetworkRecord(const welltable::TableRecord& record, const welltable::TableRecord& header)
{
    if (record.fields.size() != header.fields.size() || record.fieldCount != record.fields.size())
        fail("fields other than the header's", record.line);
    if (record.line < 1)
        fail("no line", record.line);
    for (const std::string& field : record.fields) {
        if (!text::isValidUtf8(field))
            fail("a field that is not UTF-8", record.line);
    }
    if (record.error) {
        if (record.error->rfind("строка " + std::to_string(record.line) + ": ", 0) != 0)
            fail("an error that does not begin with its line", record.line);
        if (!text::isValidUtf8(*record.error))
            fail("an error that is not UTF-8", record.line);
    }
}

}  // namespace fuzzcheck
