#include "welltable/LandXmlFile.h"

#include "spreadsheet/XmlPart.h"
#include "text/Quoted.h"
#include "welltable/TableFiles.h"
#include "welltable/XmlEvents.h"

#include <optional>

namespace welltable {

namespace {

constexpr size_t kPieceSize = 64 * 1024;

// Reads the units of the first Units/Metric or Units/Imperial and ends the
// reading there.
class UnitsScan : public XmlEvents {
public:
    const LandXmlUnits& units() const { return units_; }

protected:
    void start(std::string_view name, const char** attributes) override
    {
        if (name == "Units")
            inUnits_ = true;
        else if (inUnits_ && (name == "Metric" || name == "Imperial"))
            readUnits(name == "Imperial", attributes);
    }

    void end(std::string_view name) override
    {
        if (name == "Units")
            inUnits_ = false;
    }

private:
    void readUnits(bool imperial, const char** attributes)
    {
        units_ = imperial ? LandXmlUnits{LengthUnit::Foot, LengthUnit::Inch} : LandXmlUnits{};
        const auto unit = [&](std::string_view attributeName, LengthUnit& unit) {
            const char* name = spreadsheet::attribute(attributes, attributeName);
            if (!name || !*name)
                return true;
            if (std::optional<LengthUnit> known = lengthUnitNamed(name)) {
                unit = *known;
                return true;
            }
            stop("единица " + text::quotedExcerpt(name) + " (" + std::string(attributeName) +
                 ") не поддерживается: ожидается meter, millimeter, centimeter, foot, "
                 "USSurveyFoot или inch");
            return false;
        };
        // Elevations are in the linear unit unless the file names their own.
        if (unit("linearUnit", units_.elevation) && unit("elevationUnit", units_.elevation) &&
            unit("diameterUnit", units_.diameter))
            endReading();
    }

    LandXmlUnits units_;
    bool inUnits_ = false;
};

}  // namespace

bool feedLandXmlPiece(std::FILE* file, XmlEvents& events, const std::string& path)
{
    char piece[kPieceSize];
    const size_t size = std::fread(piece, 1, sizeof piece, file);
    const bool last = size < sizeof piece;
    if (last && std::ferror(file))
        throw TableError("не удалось прочитать " + text::quoted(path));
    try {
        events.feed(std::string_view(piece, size), last);
    } catch (const XmlError& e) {
        throw TableError("файл LandXML " + text::quoted(path) + " не читается: " + e.what());
    }
    return last;
}

LandXmlUnits landXmlUnits(std::FILE* file, const std::string& path)
{
    UnitsScan scan;
    while (!scan.readingEnded() && !feedLandXmlPiece(file, scan, path)) {
    }
    if (std::fseek(file, 0, SEEK_SET) != 0)
        throw TableError("не удалось прочитать " + text::quoted(path) + " еще раз");
    return scan.units();
}

}  // namespace welltable
