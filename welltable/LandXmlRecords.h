#pragma once

#include "welltable/NetworkWells.h"
#include "welltable/RecordSource.h"

#include <cstdio>
#include <memory>

namespace welltable {

// The wells of the pipe networks of a LandXML 1.2 file, as CAD programs
// export them: every Struct of a PipeNetwork (PipeNetworks/PipeNetwork/
// Structs/Struct, or nested any deeper) becomes a row with its network's
// name, its rim (elevRim) and sump (elevSump; without it the lowest
// Invert@elev, said in the note) as z_ground and z_bottom, and the
// catalogue's well of its CircStruct@diameter. Lengths are converted from
// the units of the file's Units/Metric or Units/Imperial, wherever Units
// stands in the file (LandXmlFile.h). A structure without a well's body (a
// null structure, a Connection, rim and sump 0) is skipped and counted; a
// RectStruct, a diameter outside the catalogue and a number that is not one
// are rows with an error saying so. The file is read in pieces as the rows
// are asked for, in bounded memory whatever it holds (XmlEvents.h). Throws
// TableError from next() for XML that cannot be read, naming line and
// column, and for a file in which no well is found.
class LandXmlRecords : public RecordSource {
public:
    // Reads `file` (closed by the source); `path` names it in messages.
    LandXmlRecords(std::FILE* file, std::string path);
    ~LandXmlRecords() override;

    bool next(TableRecord& record) override;
    void limitFields(size_t) override {}
    std::string notice() const override;

    // What was read so far: all of it once next() returned false.
    const NetworkSummary& summary() const;

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

}  // namespace welltable
