#include "welltable/TableTemplate.h"

#include "welltable/Columns.h"

#include <string_view>

namespace welltable {

std::string templateText()
{
    std::string header;
    for (std::string_view name : kColumnNames) {
        if (!header.empty())
            header += ';';
        header += name;
    }
    // Sand, the 630 mm well, H 2 m, groundwater 1,5 m below the surface.
    return header + "\nКолодец 1;песок;;;;;;;630;;;;;;;;;;2;1,5;\n";
}

}  // namespace welltable
