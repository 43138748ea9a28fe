#include "welltable/TableTemplate.h"

#include "welltable/Columns.h"


namespace welltable {

std::string templateText()
{
    // The well's own inputs; elevations and notes are the network's.
    std::string header;
    for (size_t i = 0; i < kWellInputColumnCount; ++i) {
        if (!header.empty())
            header += ';';
        header += kColumnNames[i];
    }
    // Sand, the 630 mm well, H 2 m, groundwater 1,5 m below the surface.
    return header + "\nКолодец 1;песок;;;;;;;630;;;;;;;;;;2;1,5;\n";
}

}  // namespace welltable
