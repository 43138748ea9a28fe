#pragma once

#include "welltable/LengthUnits.h"

#include <cstdio>
#include <string>

// A LandXML file as the network reader reads it: in pieces, and its units
// first, wherever the file states them.
namespace welltable {

class XmlEvents;

// Gives `events` the next piece of `file`; true when it was the last. Throws
// TableError naming `path` for a file that cannot be read or is no XML.
bool feedLandXmlPiece(std::FILE* file, XmlEvents& events, const std::string& path);

// The units of the file's lengths: Units/Metric or Units/Imperial, with the
// units those imply where the file leaves one out (metres and millimetres,
// or feet and inches).
struct LandXmlUnits {
    LengthUnit elevation = LengthUnit::Metre;
    LengthUnit diameter = LengthUnit::Millimetre;
};

// The units of the LandXML `file`, wherever its Units stands, before or
// after its networks: the file is read up to its first Units/Metric or
// Units/Imperial (all of it when it has none) and put back at its start.
// Throws TableError for a unit it does not know, for XML that cannot be
// read and for a file that cannot be read again.
LandXmlUnits landXmlUnits(std::FILE* file, const std::string& path);

}  // namespace welltable
