#include "welltable/LandXmlRecords.h"

#include "calc/DecimalText.h"
#include "calc/Presets.h"
#include "spreadsheet/ReadingLimits.h"
#include "spreadsheet/XmlPart.h"
#include "text/Quoted.h"
#include "welltable/LandXmlFile.h"
#include "welltable/RowCheck.h"
#include "welltable/TableFiles.h"
#include "welltable/XmlEvents.h"

#include <deque>
#include <optional>
#include <vector>

namespace welltable {

namespace {

// The texts the structures and networks open around a structure may keep:
// a structure inside a structure, a network inside a network, as no CAD
// program writes them but a damaged file may nest them hundreds deep. One
// structure and its network keep at most two pieces of markup.
constexpr size_t kMaxOpenTextBytes = 4 * spreadsheet::kMaxMarkupBytes;

// Why a structure's well cannot be checked as the file gives it.
struct StructProblem {
    std::string message;
};

// A Struct as its element and children describe it, until it closes.
struct StructDraft {
    std::string name;
    bool nullStructure = false;  // named or described a "Null Structure"
    std::optional<std::string> rim;
    std::optional<std::string> sump;
    std::optional<std::string> diameter;  // CircStruct@diameter
    bool round = false;                   // a CircStruct
    bool rectangular = false;             // a RectStruct
    bool connection = false;              // a Connection: no well at all
    std::optional<std::string> lowestInvert;
    std::optional<std::string> invertProblem;
    long line = 0;
    size_t keptBytes = 0;  // the texts of its own element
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

std::string text(const char** attributes, std::string_view name)
{
    const char* value = spreadsheet::attribute(attributes, name);
    return value ? value : "";
}

std::optional<std::string> optionalText(const char** attributes, std::string_view name)
{
    const char* value = spreadsheet::attribute(attributes, name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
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
        if (!units_)
            units_ = landXmlUnits(file_, path_);
        while (wells_.empty() && !finished_)
            finished_ = feedLandXmlPiece(file_, *this, path_);
        if (wells_.empty()) {
            if (summary_.wells == 0) {
                throw TableError("в файле LandXML " + text::quoted(path_) +
                                 " не найдено ни одного колодца: ожидаются структуры "
                                 "PipeNetworks/PipeNetwork/Structs/Struct (" +
                                 summaryText(summary_) + ")");
            }
            return false;
        }
        record = networkRecord(wells_.front(), true);
        wells_.pop_front();
        return true;
    }

    const NetworkSummary& summary() const { return summary_; }

protected:
    // Networks and structures may nest: a structure belongs to the network
    // innermost around it, and a structure inside another is a structure of
    // its own, so that every one is a well or counted as skipped.
    void start(std::string_view name, const char** attributes) override
    {
        if (name == "PipeNetwork") {
            ++summary_.networks;
            keep(networks_.emplace_back(text(attributes, "name")).size());
        } else if (name == "Struct" && !networks_.empty()) {
            StructDraft& draft = drafts_.emplace_back();
            draft.line = line();
            draft.name = text(attributes, "name");
            draft.nullStructure = contains(draft.name, "Null Structure") ||
                                  contains(text(attributes, "desc"), "Null Structure");
            draft.rim = optionalText(attributes, "elevRim");
            draft.sump = optionalText(attributes, "elevSump");
            draft.keptBytes = draft.name.size() + draft.rim.value_or("").size() +
                              draft.sump.value_or("").size();
            keep(draft.keptBytes);
        } else if (!drafts_.empty()) {
            readStructPart(name, attributes);
        }
    }

    void end(std::string_view name) override
    {
        if (name == "Struct" && !drafts_.empty()) {
            finishStruct(drafts_.back());
            keptBytes_ -= drafts_.back().keptBytes;
            drafts_.pop_back();
        } else if (name == "PipeNetwork" && !networks_.empty()) {
            keptBytes_ -= networks_.back().size();
            networks_.pop_back();
        }
    }

private:
    // Counts `bytes` more of the texts the open structures and networks keep.
    void keep(size_t bytes)
    {
        keptBytes_ += bytes;
        if (keptBytes_ > kMaxOpenTextBytes) {
            stop("структуры и сети, вложенные одна в другую, держат вместе больше " +
                 std::to_string(kMaxOpenTextBytes >> 20) + " МБ текста");
        }
    }

    void readStructPart(std::string_view name, const char** attributes)
    {
        StructDraft& draft = drafts_.back();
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
        return draft.connection || draft.nullStructure || (isZero(draft.rim) && isZero(draft.sump));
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
        well.network = networks_.back();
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
        well.ground = metres(draft, *draft.rim, "elevRim", units_->elevation);
        if (draft.sump) {
            well.bottom = metres(draft, *draft.sump, "elevSump", units_->elevation);
            return;
        }
        if (draft.invertProblem)
            throw StructProblem{*draft.invertProblem};
        if (!draft.lowestInvert)
            throw StructProblem{"структура " + text::quoted(draft.name) +
                                ": нет отметки дна (elevSump) и лотков труб (Invert)"};
        well.bottom = metres(draft, *draft.lowestInvert, "Invert@elev", units_->elevation);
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
            millimetres = millimetresText(*draft.diameter, units_->diameter);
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
    std::optional<LandXmlUnits> units_;  // read before the wells
    std::vector<std::string> networks_;  // the names of the networks open now
    std::vector<StructDraft> drafts_;    // the structures open now
    size_t keptBytes_ = 0;               // the texts those two keep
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
