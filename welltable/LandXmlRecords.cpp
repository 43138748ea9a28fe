#include "welltable/LandXmlRecords.h"

#include "calc/DecimalText.h"
#include "calc/Presets.h"
#include "text/Quoted.h"
#include "welltable/LengthUnits.h"
#include "welltable/RowCheck.h"
#include "welltable/TableFiles.h"
#include "welltable/XmlEvents.h"

#include <deque>
#include <optional>

namespace welltable {

namespace {


constexpr size_t kPieceSize = 64 * 1024;

// The units of the file's lengths: Units/Metric or Units/Imperial, with the
// units those imply where the file leaves one out.
struct FileUnits {
    LengthUnit elevation = LengthUnit::Metre;
    LengthUnit diameter = LengthUnit::Millimetre;
};

// Why a structure's well cannot be checked as the file gives it.
struct StructProblem {
    std::string message;
};

// A Struct as its element and children describe it, until it closes.
struct StructDraft {
    std::string name;
    std::string description;
    std::optional<std::string> rim;
    std::optional<std::string> sump;
    std::optional<std::string> diameter;  // CircStruct@diameter
    bool round = false;                   // a CircStruct
    bool rectangular = false;             // a RectStruct
    bool connection = false;              // a Connection: no well at all
    std::optional<std::string> lowestInvert;
    std::optional<std::string> invertProblem;
    long line = 0;
};

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool isZero(const std::optional<std::string>& text)
{
    if (!text)
        return true;
    try {
        return calc::DecimalNumber::fromText(*text, '.').sign() == 0;
    } catch (const calc::ConversionError&) {
        return false;
    }
}

}  // namespace

class LandXmlRecords::Reader : public XmlEvents {
public:
    Reader(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
    ~Reader() override { std::fclose(file_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool next(TableRecord& record)
    {
        if (!headerGiven_) {
            headerGiven_ = true;
            record = networkHeader(true);
            return true;
        }
        while (wells_.empty() && !finished_)
            readPiece();
        if (wells_.empty())
            return false;
        record = networkRecord(wells_.front(), true);
        wells_.pop_front();
        return true;
    }

    const NetworkSummary& summary() const { return summary_; }

protected:
    void start(std::string_view name, const char** attributes) override
    {
        if (name == "Metric" || name == "Imperial") {
            readUnits(name == "Imperial", attributes);
        } else if (name == "PipeNetwork") {
            ++summary_.networks;
            inNetwork_ = true;
            network_ = text(attributes, "name");
        } else if (name == "Struct" && inNetwork_) {
            draft_.emplace();
            draft_->line = line();
            draft_->name = text(attributes, "name");
            draft_->description = text(attributes, "desc");
            draft_->rim = optionalText(attributes, "elevRim");
            draft_->sump = optionalText(attributes, "elevSump");
        } else if (draft_) {
            readStructPart(name, attributes);
        }
    }

    void end(std::string_view name) override
    {
        if (name == "Struct" && draft_) {
            finishStruct(*draft_);
            draft_.reset();
        } else if (name == "PipeNetwork") {
            inNetwork_ = false;
            network_.clear();
        }
    }

private:
    static std::string text(const char** attributes, std::string_view name)
    {
        const char* value = attribute(attributes, name);
        return value ? value : "";
    }
    static std::optional<std::string> optionalText(const char** attributes, std::string_view name)
    {
        const char* value = attribute(attributes, name);
        if (!value || !*value)
            return std::nullopt;
        return std::string(value);
    }

    void readPiece()
    {
        char piece[kPieceSize];
        const size_t size = std::fread(piece, 1, sizeof piece, file_);
        const bool last = size < sizeof piece;
        if (last && std::ferror(file_))
            throw TableError("не удалось прочитать " + text::quoted(path_));
        try {
            feed(std::string_view(piece, size), last);
        } catch (const XmlError& e) {
            throw TableError("файл LandXML " + text::quoted(path_) + " не читается: " + e.what());
        }
        finished_ = last;
    }

    void readUnits(bool imperial, const char** attributes)
    {
        units_ = imperial ? FileUnits{LengthUnit::Foot, LengthUnit::Inch} : FileUnits{};
        const auto unit = [&](std::string_view attributeName, LengthUnit& unit) {
            const char* name = attribute(attributes, attributeName);
            if (!name || !*name)
                return true;
            if (std::optional<LengthUnit> known = lengthUnitNamed(name)) {
                unit = *known;
                return true;
            }
            stop("единица " + text::quoted(name) + " (" + std::string(attributeName) +
                 ") не поддерживается: ожидается meter, millimeter, centimeter, foot, "
                 "USSurveyFoot или inch");
            return false;
        };
        // Elevations are in the linear unit unless the file names their own.
        if (unit("linearUnit", units_.elevation) && unit("elevationUnit", units_.elevation))
            unit("diameterUnit", units_.diameter);
    }

    void readStructPart(std::string_view name, const char** attributes)
    {
        StructDraft& draft = *draft_;
        if (name == "CircStruct") {
            draft.round = true;
            draft.diameter = optionalText(attributes, "diameter");
        } else if (name == "RectStruct") {
            draft.rectangular = true;
        } else if (name == "Connection") {
            draft.connection = true;
        } else if (name == "Invert") {
            const std::optional<std::string> elevation = optionalText(attributes, "elev");
            if (!elevation)
                return;
            try {
                const calc::DecimalNumber value = calc::DecimalNumber::fromText(*elevation, '.');
                if (!draft.lowestInvert ||
                    value < calc::DecimalNumber::fromText(*draft.lowestInvert, '.'))
                    draft.lowestInvert = elevation;
            } catch (const calc::ConversionError& e) {
                draft.invertProblem = numberProblem(draft, "Invert@elev", e);
            }
        }
    }

    // A structure that is no well: nothing to float.
    static bool withoutBody(const StructDraft& draft)
    {
        return draft.connection || contains(draft.name, "Null Structure") ||
               contains(draft.description, "Null Structure") ||
               (isZero(draft.rim) && isZero(draft.sump));
    }

    static std::string numberProblem(const StructDraft& draft, std::string_view attributeName,
                                     const calc::ConversionError& e)
    {
        return columnConversionMessage("структура " + text::quoted(draft.name) + ", " +
                                           std::string(attributeName),
                                       e);
    }

    void finishStruct(const StructDraft& draft)
    {
        if (withoutBody(draft)) {
            ++summary_.skipped;
            return;
        }
        ++summary_.wells;
        NetworkWell& well = wells_.emplace_back();
        well.name = draft.name;
        well.network = network_;
        well.line = draft.line;
        well.diameter = std::string(calc::presets::kStandardWells.front().diameter);
        try {
            readElevations(draft, well);
            if (draft.rectangular)
                throw StructProblem{
                    "прямоугольный колодец (RectStruct): проверяются только круглые колодцы"};
            readDiameter(draft, well);
        } catch (const StructProblem& problem) {
            if (draft.rectangular)
                well.diameter = "произвольный";
            well.error = problem.message;
            appendNote(well, problem.message);
        }
    }

    void readElevations(const StructDraft& draft, NetworkWell& well) const
    {
        if (!draft.rim)
            throw StructProblem{"структура " + text::quoted(draft.name) + ": нет отметки люка (elevRim)"};
        // A text that is no number stays in the row as written, for the
        // engineer to mend.
        well.ground = *draft.rim;
        well.bottom = draft.sump.value_or("");
        well.ground = metres(draft, *draft.rim, "elevRim", units_.elevation);
        if (draft.sump) {
            well.bottom = metres(draft, *draft.sump, "elevSump", units_.elevation);
            return;
        }
        if (draft.invertProblem)
            throw StructProblem{*draft.invertProblem};
        if (!draft.lowestInvert)
            throw StructProblem{"структура " + text::quoted(draft.name) +
                                ": нет отметки дна (elevSump) и лотков труб (Invert)"};
        well.bottom = metres(draft, *draft.lowestInvert, "Invert@elev", units_.elevation);
        well.note = "отметки дна (elevSump) нет: принят нижний лоток труб (Invert)";
    }

    void readDiameter(const StructDraft& draft, NetworkWell& well) const
    {
        if (!draft.diameter) {
            appendNote(well, std::string("диаметр не указан: принят ") + well.diameter + " мм");
            return;
        }
        std::string millimetres;
        try {
            millimetres = millimetresText(*draft.diameter, units_.diameter);
        } catch (const calc::ConversionError& e) {
            throw StructProblem{numberProblem(draft, "CircStruct@diameter", e)};
        }
        if (std::optional<std::string> catalogue = catalogueDiameter(millimetres)) {
            well.diameter = *catalogue;
            return;
        }
        const std::string note = well.note;
        takeOwnDiameter(well, millimetres);
        if (!note.empty())
            well.note = note + "; " + well.note;
    }

    static void appendNote(NetworkWell& well, const std::string& note)
    {
        well.note = well.note.empty() ? note : well.note + "; " + note;
    }

    static std::string metres(const StructDraft& draft, const std::string& number,
                              std::string_view attributeName, LengthUnit unit)
    {
        try {
            return metresText(number, unit);
        } catch (const calc::ConversionError& e) {
            throw StructProblem{numberProblem(draft, attributeName, e)};
        }
    }

    std::FILE* file_;
    std::string path_;
    bool headerGiven_ = false;
    bool finished_ = false;
    FileUnits units_;
    bool inNetwork_ = false;
    std::string network_;
    std::optional<StructDraft> draft_;
    std::deque<NetworkWell> wells_;
    NetworkSummary summary_;
};

LandXmlRecords::LandXmlRecords(std::FILE* file, std::string path)
    : reader_(std::make_unique<Reader>(file, std::move(path)))
{
}

LandXmlRecords::~LandXmlRecords() = default;

bool LandXmlRecords::next(TableRecord& record) { return reader_->next(record); }

std::string LandXmlRecords::notice() const { return summaryText(reader_->summary()); }

const NetworkSummary& LandXmlRecords::summary() const { return reader_->summary(); }

}  // namespace welltable
