/*
 * Reads the junctions of a SWMM model as wells and hands them out as table records. The
 * constructor does all the reading: it loads the file, decodes it, finds the length unit, builds
 * the wells and refuses a model that has none. After that next gives the header once, then one
 * record per well in file order. The passes over the text share forEachLine, which tracks the
 * current section and the line number. A fault in one junction is stored in its well, so the other
 * junctions are still read.
 */
#include "welltable/SwmmRecords.h"

#include "calc/Blanks.h"
#include "calc/DecimalText.h"
#include "calc/Presets.h"
#include "files/FileSystemCalls.h"
#include "text/Lines.h"
#include "files/SystemErrors.h"
#include "text/Quoted.h"
#include "text/TextEncoding.h"
#include "text/Utf8.h"
#include "welltable/LengthUnits.h"
#include "welltable/RowCheck.h"
#include "welltable/TableFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace welltable {

namespace {

std::string upperCase(std::string_view text)
{
    // Only ASCII letters change; the bytes of other UTF-8 characters stay as they are.
    std::string upper(text);
    for (char& c : upper)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

// One line of the model: its words without the comment after ";"; a name
// in double quotes may hold blanks.
std::vector<std::string_view> wordsOf(std::string_view line)
{
    // The words are views into the line, so they are valid only while the model's text lives.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ';')
            break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '"') {
            const size_t close = line.find('"', i + 1);
            // A quote left open takes the rest of the line. The line "MH 1" 10 2;x gives three
            // words: MH 1, 10 and 2.
            const size_t end = close == std::string_view::npos ? line.size() : close;
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
               line[end] != ';')
            ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// The name of the section a line heads, as the model's program matches it:
// the text between "[" and "]", blanks around it trimmed, in capitals
// ("[ junctions ]" heads JUNCTIONS); nothing for a line that heads none.
std::optional<std::string> sectionHeaded(std::string_view line)
{
    // The comment goes first, so a bracket after ";" heads nothing. A heading without "]" runs to
    // the end of what is left.
    line = calc::trimBlanks(line.substr(0, line.find(';')));
    if (!line.starts_with('['))
        return std::nullopt;
    line.remove_prefix(1);
    return upperCase(calc::trimBlanks(line.substr(0, line.find(']'))));
}

// Calls `line(section, number, words)` for every line that has words, and
// `heading(section, text)` for every section heading. A line ends with LF,
// CR LF or a CR alone.
template <typename LineHandler, typename HeadingHandler>
void forEachLine(std::string_view model, LineHandler&& line, HeadingHandler&& heading)
{
    std::string section;
    long number = 0;
    while (!model.empty()) {
        const std::string_view text = text::takeLine(model);
        // Headings, blank lines and comments are counted too, so the number is the line's place in
        // the file.
        ++number;
        if (std::optional<std::string> headed = sectionHeaded(text)) {
            section = std::move(*headed);
            heading(section, text);
            continue;
        }
        const std::vector<std::string_view> words = wordsOf(text);
        if (!words.empty())
            line(section, number, words);
    }
}

template <typename LineHandler>
void forEachLine(std::string_view model, LineHandler&& line)
{
    forEachLine(model, line, [](const std::string&, std::string_view) {});
}

// Feet for the US flow units, metres for the SI ones.
LengthUnit lengthUnitOf(std::string_view model)
{
    // This is a pass of its own because the options may stand after the junctions; if the setting
    // is repeated, the last one holds.
    LengthUnit unit = LengthUnit::Foot;  // SWMM's own default, CFS
    forEachLine(model, [&unit](const std::string& section, long, const auto& words) {
        if (section == "OPTIONS" && words.size() >= 2 && upperCase(words[0]) == "FLOW_UNITS") {
            const std::string flow = upperCase(words[1]);
            unit = flow == "CFS" || flow == "GPM" || flow == "MGD" ? LengthUnit::Foot
                                                                   : LengthUnit::Metre;
        }
    });
    return unit;
}

// Thrown and caught within junctionWell, to leave the checks at the first fault.
struct JunctionProblem {
    std::string message;
};

calc::DecimalNumber metres(std::string_view name, std::string_view field, std::string_view number,
                           LengthUnit unit)
{
    try {
        return calc::DecimalNumber::fromText(metresText(number, unit));
    } catch (const calc::ConversionError& e) {
        throw JunctionProblem{columnConversionMessage(
            "узел " + text::quoted(name) + ", " + std::string(field), e)};
    }
}

NetworkWell junctionWell(const std::vector<std::string_view>& words, long line, LengthUnit unit)
{
    // The name, line, diameter and note are filled before any check, so a junction with a fault
    // can still be identified in the table.
    NetworkWell well;
    well.name = text::withValidUtf8(words[0]);
    well.line = line;
    well.diameter = std::string(calc::presets::kStandardWells.front().diameter);
    well.note = "в модели нет диаметра колодца: принят " + well.diameter + " мм";
    try {
        // A UTF-8 model spoilt in a line: that junction is an error of its
        // own, and its broken bytes are not handed on.
        if (!std::all_of(words.begin(), words.end(), text::isValidUtf8))
            throw JunctionProblem{"текст строки не в кодировке UTF-8, в которой записан файл"};
        if (words.size() < 3)
            throw JunctionProblem{"узел " + text::quoted(well.name) + ": нет отметки (Elevation) или "
                                  "глубины (MaxDepth)"};
        const calc::DecimalNumber invert = metres(well.name, "Elevation", words[1], unit);
        const calc::DecimalNumber depth = metres(well.name, "MaxDepth", words[2], unit);
        // Stored before the depth is judged: a junction with a MaxDepth of 0 keeps its bottom and
        // lacks only the ground level.
        well.bottom = invert.text();
        if (depth.sign() <= 0)
            throw JunctionProblem{"узел " + text::quoted(well.name) + ": глубина MaxDepth " +
                                  std::string(words[2]) +
                                  " — SWMM берет тогда глубину по трубам, а файл ее не называет; "
                                  "укажите отметку земли или H колодца"};
        // An Elevation of 10 m and a MaxDepth of 2.5 m put the ground at 12.5 m.
        well.ground = (invert + depth).text();
    } catch (const JunctionProblem& problem) {
        well.error = problem.message;
        // The fault is added after the remark on the assumed diameter, so the note carries both.
        well.note += "; " + problem.message;
    }
    return well;
}

std::string fileBytes(const std::string& path)
{
    std::FILE* file = files::openForReading(path);
    if (!file)
        throw TableError("не удалось открыть " + text::quoted(path) + ": " + files::systemErrorText(errno));
    std::string bytes;
    char piece[64 * 1024];
    size_t size = 0;
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // must be asked before the file is closed.
    while ((size = std::fread(piece, 1, sizeof piece, file)) > 0)
        bytes.append(piece, size);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed)
        throw TableError("не удалось прочитать " + text::quoted(path));
    return bytes;
}

}  // namespace

std::vector<NetworkWell> swmmWells(std::string_view model)
{
    // The unit must be known before the first junction is converted.
    const LengthUnit unit = lengthUnitOf(model);
    std::vector<NetworkWell> wells;
    forEachLine(model, [&](const std::string& section, long line, const auto& words) {
        if (section == "JUNCTIONS")
            wells.push_back(junctionWell(words, line, unit));
    });
    return wells;
}

std::string swmmSections(std::string_view model)
{
    constexpr size_t kShownSections = 10;
    std::string shown;
    size_t count = 0;
    forEachLine(
        model, [](const std::string&, long, const auto&) {},
        [&](const std::string&, std::string_view heading) {
            // Counting goes on past the tenth heading, which is how the ending knows to add "…":
            // eleven headings show ten and the mark.
            if (++count <= kShownSections)
                shown += (shown.empty() ? "" : ", ") + text::quotedExcerpt(calc::trimBlanks(heading));
        });
    if (count == 0)
        return "разделов [...] в файле нет";
    return "разделы файла: " + shown + (count > kShownSections ? ", …" : "");
}

SwmmRecords::SwmmRecords(const std::string& path)
{
    const std::string model = text::decodeText(fileBytes(path)).text;
    wells_ = swmmWells(model);
    // Junctions with faults count as wells here, so a model whose junctions are all faulty is
    // still accepted and each row reports its own error.
    if (wells_.empty()) {
        throw TableError("в модели SWMM " + text::quoted(path) +
                         " не найдено ни одного колодца: ожидаются узлы в разделе [JUNCTIONS] (" +
                         swmmSections(model) + ")");
    }
    summary_.networks = 1;
    summary_.wells = static_cast<long>(wells_.size());
}

bool SwmmRecords::next(TableRecord& record)
{
    if (!headerGiven_) {
        // The header takes the first call alone and does not advance nextWell_, so the wells start
        // with the second call.
        headerGiven_ = true;
        record = networkHeader(false);
        return true;
    }
    // Once the wells run out, every further call returns false and leaves the record untouched.
    if (nextWell_ == wells_.size())
        return false;
    record = networkRecord(wells_[nextWell_++], false);
    return true;
}

}  // namespace welltable
