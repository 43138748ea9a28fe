#pragma once

#include "welltable/TableRecord.h"

#include <optional>
#include <string>

// The wells of a designed network (LandXML, SWMM) as rows of the well
// table: each read by its own reader (LandXmlRecords.h, SwmmRecords.h),
// all handed on alike, with the elevations that give H and the notes that
// say what the file left to the engineer.
namespace welltable {

// One well as a network file describes it, its texts already in the well
// table's form (metres with the decimal comma).
struct NetworkWell {
    std::string name;
    std::string network;   // the network's name; empty when the file has one
    std::string diameter;  // the catalogue's "630", "800", "1000" or "произвольный"
    std::string ground;    // z_ground
    std::string bottom;    // z_bottom
    std::string note;      // what the engineer should know of the row
    // Why the well cannot be checked as the file gives it (the note says it
    // too); the row is listed with this error, never dropped.
    std::optional<std::string> error;
    long line = 0;  // where in the file the well is described
};

// The header the network readers give: name, network (when `networks`),
// diameter, the elevations, the note, under their Russian names.
TableRecord networkHeader(bool networks);
// The well as a record under that header.
TableRecord networkRecord(const NetworkWell& well, bool networks);

// The catalogue's well of diameter `millimetres` (a number text with the
// comma), to the millimetre: "630", "800" or "1000"; nothing for another.
std::optional<std::string> catalogueDiameter(const std::string& millimetres);

// A well of a diameter outside the catalogue: listed as a free well, with
// the note and the error naming the diameter and asking for its masses and
// sizes.
void takeOwnDiameter(NetworkWell& well, const std::string& millimetres);

// What was read, for the batch checker's note and the window's import.
struct NetworkSummary {
    long networks = 0;
    long wells = 0;    // rows given, with errors or not
    long skipped = 0;  // structures without a well's body (connections, null structures)
};

// "сетей: 2, колодцев: 14, пропущено структур без тела колодца: 3".
std::string summaryText(const NetworkSummary& summary);

}  // namespace welltable
