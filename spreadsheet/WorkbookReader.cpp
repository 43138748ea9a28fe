/*
 * Reads a whole worksheet into memory, and the names of a workbook's sheets. Archive unpacks an
 * entry in pieces and feeds them to an XmlPart, whose subclasses gather what they need from the
 * expat events. The order of parts matters: the workbook part gives the relationship id of the
 * chosen sheet, the relationships turn it into an entry, and the shared strings must be complete
 * before the worksheet, whose cells name them by number. Damage to the zip or the XML is thrown by
 * Archive::parse, while a bad cell is remembered by WorksheetPart and thrown once the entry has
 * been parsed.
 */
#include "spreadsheet/WorkbookReader.h"

#include <expat.h>
#include <minizip/unzip.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace spreadsheet {

namespace {

// The limits of a worksheet in the format: 1,048,576 rows of 16,384 columns.
constexpr long kMaxRows = 1048576;
constexpr long kMaxColumns = 16384;
// The size of a piece must fit an int, the type in which XML_Parse takes it.
constexpr size_t kChunkSize = 64 * 1024;

std::string guillemets(std::string_view text) { return "«" + std::string(text) + "»"; }

SpreadsheetError damaged(const std::string& path, const std::string& detail)
{
    return SpreadsheetError("книга " + guillemets(path) + " повреждена или записана не полностью (" +
                            detail + "); откройте её в Excel и сохраните заново");
}

// The element's name without its namespace prefix: "x:row" is "row".
std::string_view localName(const XML_Char* name)
{
    // The view points into expat's own text, which lasts only for the call of the handler;
    // whatever is kept must be copied.
    std::string_view text(name);
    const size_t colon = text.rfind(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

// Expat passes names and values in turn, ended by a null, hence the step of two. Names are
// compared without their prefix, so "r:id" is found as "id", and the first match is returned. Null
// means that the attribute is absent.
const XML_Char* attribute(const XML_Char** attributes, std::string_view wanted)
{
    for (const XML_Char** a = attributes; *a; a += 2) {
        if (localName(a[0]) == wanted)
            return a[1];
    }
    return nullptr;
}

// An XML part read in pieces: the handlers see the elements by local name.
class XmlPart {
public:
    // The encoding given here takes precedence over the one the document declares.
    XmlPart() : parser_(XML_ParserCreate("UTF-8"))
    {
        // Expat keeps this pointer and the handlers cast it back to reach the virtual methods.
        // Those are called only from feed(), when the derived object is complete.
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(
            parser_,
            [](void* self, const XML_Char* name, const XML_Char** attributes) {
                static_cast<XmlPart*>(self)->start(localName(name), attributes);
            },
            [](void* self, const XML_Char* name) {
                static_cast<XmlPart*>(self)->end(localName(name));
            });
        // Expat may deliver the text of one element in several calls, so the handlers append and
        // never assign.
        XML_SetCharacterDataHandler(parser_, [](void* self, const XML_Char* text, int length) {
            static_cast<XmlPart*>(self)->text(std::string_view(text, static_cast<size_t>(length)));
        });
    }
    // A copy would share the parser, whose user data still points at the first object, and free it
    // twice.
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;
    virtual ~XmlPart() { XML_ParserFree(parser_); }

    // False when the text is not well-formed XML.
    bool feed(const char* data, size_t size, bool last)
    {
        // With `last` set, expat also reports elements left open, which is how XML cut off in the
        // middle is noticed.
        return XML_Parse(parser_, data, static_cast<int>(size), last) == XML_STATUS_OK;
    }
    // Meaningful after feed() has returned false; the line is the place the parser had reached.
    std::string errorText() const
    {
        return std::string(XML_ErrorString(XML_GetErrorCode(parser_))) + ", строка " +
               std::to_string(XML_GetCurrentLineNumber(parser_));
    }

protected:
    virtual void start(std::string_view name, const XML_Char** attributes) = 0;
    virtual void end(std::string_view name) = 0;
    // Parts that need only attributes leave this as it is, and their text is dropped.
    virtual void text(std::string_view) {}

private:
    XML_Parser parser_;
};

// The zip container of a workbook.
class Archive {
public:
    // A failure to open leaves zip_ null; openWorkbook asks opened() before any entry is looked
    // up.
    explicit Archive(const std::string& path) : path_(path), zip_(unzOpen64(path.c_str())) {}
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive()
    {
        if (zip_)
            unzClose(zip_);
    }

    bool opened() const { return zip_ != nullptr; }
    // The 2 makes the search ignore case. A found entry becomes the current one, which
    // unzOpenCurrentFile then opens, so parse() and head() call this first.
    bool has(const std::string& entry) { return unzLocateFile(zip_, entry.c_str(), 2) == UNZ_OK; }

    // Parses the entry with `part`; false when there is no such entry.
    bool parse(const std::string& entry, XmlPart& part)
    {
        if (!has(entry))
            return false;
        if (unzOpenCurrentFile(zip_) != UNZ_OK)
            throw damaged(path_, "часть " + guillemets(entry) + " не открывается");
        std::unique_ptr<char[]> buffer(new char[kChunkSize]);
        // A problem is noted and not thrown at once, so that the entry is closed before the
        // exception leaves.
        std::optional<std::string> problem;
        for (;;) {
            const int read = unzReadCurrentFile(zip_, buffer.get(), kChunkSize);
            if (read < 0) {
                problem = "часть " + guillemets(entry) + " не распаковывается";
                break;
            }
            // The read of 0 bytes at the end is fed as well: it carries the `last` flag, without
            // which the parser would not learn that the document is over.
            if (!part.feed(buffer.get(), static_cast<size_t>(read), read == 0)) {
                problem = "часть " + guillemets(entry) + ": " + part.errorText();
                break;
            }
            if (read == 0)
                break;
        }
        // Closing checks the CRC of an entry read to its end.
        const int closed = unzCloseCurrentFile(zip_);
        // The checksum counts only when nothing else went wrong: after an early break the entry
        // has not been read to its end, and the first problem says more.
        if (!problem && closed != UNZ_OK)
            problem = "часть " + guillemets(entry) + " не сходится с контрольной суммой";
        if (problem)
            throw damaged(path_, *problem);
        return true;
    }

    // A small entry's bytes, at most `limit` of them; nothing without it.
    std::optional<std::string> head(const std::string& entry, size_t limit)
    {
        if (!has(entry) || unzOpenCurrentFile(zip_) != UNZ_OK)
            return std::nullopt;
        std::string bytes(limit, '\0');
        const int read = unzReadCurrentFile(zip_, bytes.data(), static_cast<unsigned>(limit));
        unzCloseCurrentFile(zip_);
        // A failed read yields an empty text; nothing is returned only when the entry is absent or
        // does not open.
        bytes.resize(read > 0 ? static_cast<size_t>(read) : 0);
        return bytes;
    }

private:
    std::string path_;
    unzFile zip_;
};

// xl/workbook.xml: the sheets in order, with their relationship ids.
struct SheetEntry {
    std::string name;
    // The key into RelationshipsPart::targets; empty when the sheet gives no id.
    std::string relationship;
};

class WorkbookPart : public XmlPart {
public:
    std::vector<SheetEntry> sheets;

protected:
    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name != "sheet")
            return;
        const XML_Char* sheetName = attribute(attributes, "name");
        const XML_Char* id = attribute(attributes, "id");
        sheets.push_back({sheetName ? sheetName : "", id ? id : ""});
    }
    void end(std::string_view) override {}
};

// xl/_rels/workbook.xml.rels: where each relationship id points.
class RelationshipsPart : public XmlPart {
public:
    std::map<std::string, std::string, std::less<>> targets;

protected:
    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name != "Relationship")
            return;
        const XML_Char* id = attribute(attributes, "Id");
        const XML_Char* target = attribute(attributes, "Target");
        // An incomplete relationship is passed over; of two with the same id the last stands.
        if (id && target)
            targets[id] = target;
    }
    void end(std::string_view) override {}
};

// The text of a string item: its <t> elements, but not the phonetic runs.
class StringItemText {
public:
    // A rich text splits its string over several `t` elements, and their texts are simply joined:
    // runs "ab" and "cd" give "abcd". A `t` met inside a phonetic run does not switch the text on.
    void start(std::string_view name)
    {
        if (name == "rPh")
            ++phonetic_;
        else if (name == "t" && phonetic_ == 0)
            inText_ = true;
    }
    void end(std::string_view name)
    {
        if (name == "rPh")
            --phonetic_;
        else if (name == "t")
            inText_ = false;
    }
    // The target belongs to the caller, so the same class serves shared strings, which go into a
    // list, and inline strings, which go into the value of a cell.
    void text(std::string_view piece, std::string& into) const
    {
        if (inText_)
            into.append(piece);
    }

private:
    int phonetic_ = 0;
    bool inText_ = false;
};

// xl/sharedStrings.xml.
class SharedStringsPart : public XmlPart {
public:
    std::vector<std::string> strings;

protected:
    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name == "si") {
            // The string is added when its item opens, so even an item without text takes its
            // number. Cells refer to strings by position, and a skipped item would shift all those
            // after it.
            strings.emplace_back();
            inItem_ = true;
        } else if (name == "sst") {
            if (const XML_Char* count = attribute(attributes, "uniqueCount")) {
                size_t expected = 0;
                // The count is only a hint for reserving room: if it is not a number, `expected`
                // stays 0 and the list grows as needed.
                std::from_chars(count, count + std::strlen(count), expected);
                // Capped so that an exaggerated count in the file does not reserve memory for
                // strings that never come.
                strings.reserve(std::min<size_t>(expected, kMaxRows));
            }
        }
        itemText_.start(name);
    }
    void end(std::string_view name) override
    {
        if (name == "si")
            inItem_ = false;
        itemText_.end(name);
    }
    void text(std::string_view piece) override
    {
        // White space between items arrives here too, and before the first item there is no last
        // string to append to.
        if (inItem_)
            itemText_.text(piece, strings.back());
    }

private:
    bool inItem_ = false;
    StringItemText itemText_;
};

// "C5": column 2, row 4 (both from zero); nothing for a malformed reference.
std::optional<std::pair<long, long>> cellPosition(std::string_view reference)
{
    // Letters are digits of base 26 that run from 1 to 26: "AA" is 1 * 26 + 1 = 27, returned as
    // 26. No more than three are taken, enough for XFD, the last column; a fourth letter then
    // fails as a row number.
    long column = 0;
    size_t i = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i < 3; ++i)
        column = column * 26 + (reference[i] - 'A' + 1);
    long row = 0;
    const auto parsed = std::from_chars(reference.data() + i, reference.data() + reference.size(), row);
    // Refuses a reference without letters, without digits, or with anything after them, such as
    // "C5x". "C0" does pass, with row -1, and is turned away by store().
    if (i == 0 || parsed.ec != std::errc() || parsed.ptr != reference.data() + reference.size())
        return std::nullopt;
    return std::pair(column - 1, row - 1);
}

// A worksheet's part: the cells into `sheet`.
class WorksheetPart : public XmlPart {
public:
    // Both are held by reference: the sheet is filled in place, and the strings must be complete
    // and outlive the parsing.
    WorksheetPart(Sheet& sheet, const std::vector<std::string>& sharedStrings)
        : sheet_(sheet), sharedStrings_(sharedStrings)
    {
    }
    // Why the sheet cannot be read, once a cell has failed; nothing otherwise.
    const std::optional<std::string>& problem() const { return problem_; }

protected:
    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name == "row") {
            // Rows are numbered from 1; a row without its number follows the last.
            ++row_;
            // The attribute counts from 1 and row_ from 0: r="5" sets row_ to 4, and a following
            // row without a number becomes 5.
            if (const XML_Char* number = attribute(attributes, "r")) {
                long parsed = 0;
                const char* end = number + std::strlen(number);
                const auto result = std::from_chars(number, end, parsed);
                if (result.ec != std::errc() || result.ptr != end || parsed < 1)
                    fail(std::string("номер строки ") + guillemets(number));
                row_ = parsed - 1;
            }
            // One before the first column, so that a first cell without a reference lands in
            // column A.
            column_ = -1;
        } else if (name == "c") {
            const XML_Char* reference = attribute(attributes, "r");
            // A cell without a reference stands right after the one before it: after "C5" it is
            // D5.
            long column = column_ + 1;
            if (reference) {
                if (const auto position = cellPosition(reference)) {
                    column = position->first;
                    // The reference of a cell takes precedence over the number of its row.
                    row_ = position->second;
                } else {
                    fail(std::string("ссылка на ячейку ") + guillemets(reference));
                }
            }
            column_ = column;
            const XML_Char* type = attribute(attributes, "t");
            // In the format a cell without a type is a number.
            type_ = type ? type : "n";
            value_.clear();
            // Stays false for a cell that carries only a style or a formula without a result, and
            // such a cell is not stored.
            hasValue_ = false;
        } else if (name == "v") {
            inValue_ = true;
            hasValue_ = true;
        } else if (name == "is") {
            inInline_ = true;
            hasValue_ = true;
        }
        // Asked after the branches above, so that the flag set by `is` already holds for the
        // elements inside it.
        if (inInline_)
            inlineText_.start(name);
    }

    void end(std::string_view name) override
    {
        if (inInline_)
            inlineText_.end(name);
        if (name == "v")
            inValue_ = false;
        else if (name == "is")
            inInline_ = false;
        else if (name == "c" && hasValue_)
            store();
    }

    void text(std::string_view piece) override
    {
        // Both forms of value end up in value_, so store() need not know which element the text
        // came from. The text of other elements, such as a formula, is dropped.
        if (inValue_)
            value_.append(piece);
        else if (inInline_)
            inlineText_.text(piece, value_);
    }

private:
    // Keeps the first problem and lets parsing go on. If the XML or the checksum then fails as
    // well, Archive::parse throws that damage in its place.
    void fail(const std::string& what)
    {
        if (!problem_)
            problem_ = what;
    }

    void store()
    {
        // Checked before the tables grow and before the casts to size_t, so a wild reference can
        // neither demand endless rows nor turn a negative number into a huge one.
        if (row_ < 0 || row_ >= kMaxRows || column_ < 0 || column_ >= kMaxColumns) {
            fail("ячейка за пределами листа");
            return;
        }
        SheetCell cell;
        if (type_ == "s") {
            size_t index = 0;
            const auto parsed = std::from_chars(value_.data(), value_.data() + value_.size(), index);
            // With no shared strings read the list is empty, and any reference to it fails here.
            // An empty value fails as well, as it holds no number.
            if (parsed.ec != std::errc() || index >= sharedStrings_.size()) {
                fail("ссылка на строку " + guillemets(value_));
                return;
            }
            cell = SheetCell::ofText(sharedStrings_[index]);
        } else if (type_ == "b") {
            cell = SheetCell::ofText(value_ == "1" ? "ИСТИНА" : "ЛОЖЬ");
        } else if (type_ == "n") {
            // An empty value element leaves the cell empty and is no error.
            if (value_.empty())
                return;
            double number = 0;
            // from_chars takes a point as the decimal sign whatever the locale. The whole text
            // must be used up, so "12abc" is refused and not read as 12.
            const auto parsed = std::from_chars(value_.data(), value_.data() + value_.size(), number);
            if (parsed.ec != std::errc() || parsed.ptr != value_.data() + value_.size()) {
                fail("число " + guillemets(value_));
                return;
            }
            cell = SheetCell::ofNumber(number);
        } else {  // inlineStr, str (a formula's text), e (an error value), d (a date text)
            cell = SheetCell::ofText(value_);
        }
        // Rows and cells grow only as far as needed, and the gaps are filled with empty ones, so
        // an index stays equal to the sheet's number less one. A first value in C5 makes five
        // rows, the last of three cells. A position given twice keeps its last value.
        if (static_cast<size_t>(row_) >= sheet_.rows.size())
            sheet_.rows.resize(static_cast<size_t>(row_) + 1);
        std::vector<SheetCell>& row = sheet_.rows[static_cast<size_t>(row_)];
        if (static_cast<size_t>(column_) >= row.size())
            row.resize(static_cast<size_t>(column_) + 1);
        row[static_cast<size_t>(column_)] = std::move(cell);
    }

    Sheet& sheet_;
    const std::vector<std::string>& sharedStrings_;
    // Both start before the first place, so a sheet whose rows and cells carry no numbers begins
    // at A1.
    long row_ = -1;
    long column_ = -1;
    std::string type_;
    std::string value_;
    bool hasValue_ = false;
    bool inValue_ = false;
    bool inInline_ = false;
    StringItemText inlineText_;
    std::optional<std::string> problem_;
};

// The entry a relationship target names, from the folder of workbook.xml.
std::string entryOf(const std::string& target)
{
    // A target with a leading slash counts from the root of the archive; any other lies in "xl/",
    // which is added unless it is already there.
    if (!target.empty() && target[0] == '/')
        return target.substr(1);
    return target.rfind("xl/", 0) == 0 ? target : "xl/" + target;
}

// What the first bytes of the file say, before it is taken for a zip file.
enum class Signature { Zip, Compound, Other };

Signature fileSignature(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    // The file is opened here by itself so that a system error, such as a missing file, is told in
    // its own words and not as a damaged archive.
    if (!file)
        throw SpreadsheetError("не удалось открыть " + guillemets(path) + ": " + std::strerror(errno));
    std::array<unsigned char, 8> bytes{};
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // An encrypted workbook, and an Excel 97-2003 one, is an OLE compound file.
    static constexpr std::array<unsigned char, 8> kCompound{0xD0, 0xCF, 0x11, 0xE0,
                                                            0xA1, 0xB1, 0x1A, 0xE1};
    if (read == bytes.size() && bytes == kCompound)
        return Signature::Compound;
    if (read >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4)
        return Signature::Zip;
    return Signature::Other;
}

SpreadsheetError notWorkbook(const std::string& path)
{
    return SpreadsheetError("файл " + guillemets(path) + " не является книгой Excel (.xlsx)");
}

// Opens the workbook at `path` and reads its list of sheets; throws
// SpreadsheetError when the file is no workbook or has no sheet.
void openWorkbook(const std::string& path, Archive& archive, WorkbookPart& workbook)
{
    // Settled from the first bytes, before minizip's verdict is asked, so that a file of another
    // kind is not called a damaged workbook.
    switch (fileSignature(path)) {
    case Signature::Compound:
        throw SpreadsheetError("книга " + guillemets(path) +
                               " защищена паролем или сохранена в старом формате Excel 97-2003 "
                               "(.xls): снимите пароль и сохраните её как книгу Excel (.xlsx)");
    case Signature::Other:
        throw notWorkbook(path);
    case Signature::Zip:
        break;
    }
    // The start of the file is that of a zip file, so an archive that does not open is damaged or
    // cut short.
    if (!archive.opened())
        throw damaged(path, "архив не читается");

    if (!archive.parse("xl/workbook.xml", workbook)) {
        // An OpenDocument spreadsheet is a zip file too and names its type in this entry, which
        // earns it a message of its own.
        const std::optional<std::string> mimetype = archive.head("mimetype", 64);
        if (mimetype && mimetype->find("opendocument.spreadsheet") != std::string::npos) {
            throw SpreadsheetError("файл " + guillemets(path) +
                                   " - таблица OpenDocument (.ods), а не книга Excel (.xlsx): "
                                   "сохраните её как книгу Excel (.xlsx)");
        }
        throw notWorkbook(path);
    }
    // readWorkbookSheet takes the first sheet without a check and relies on this.
    if (workbook.sheets.empty())
        throw notWorkbook(path);
}

}  // namespace

std::vector<std::string> workbookSheetNames(const std::string& path)
{
    Archive archive(path);
    WorkbookPart workbook;
    // Only the workbook part is parsed, so the names are given even when a sheet itself is
    // damaged.
    openWorkbook(path, archive, workbook);
    std::vector<std::string> names;
    for (const SheetEntry& entry : workbook.sheets)
        names.push_back(entry.name);
    return names;
}

Sheet readWorkbookSheet(const std::string& path, const std::string& sheetName)
{
    Archive archive(path);
    WorkbookPart workbook;
    openWorkbook(path, archive, workbook);
    // Points into workbook.sheets, which must not change from here on.
    const SheetEntry* chosen = &workbook.sheets.front();
    if (!sheetName.empty()) {
        chosen = nullptr;
        std::string names;
        for (const SheetEntry& entry : workbook.sheets) {
            if (entry.name == sheetName)
                chosen = &entry;
            // The list is needed only if the name is not found, which is known at the end of the
            // loop.
            names += (names.empty() ? "" : ", ") + guillemets(entry.name);
        }
        if (!chosen)
            throw SpreadsheetError("в книге " + guillemets(path) + " нет листа " + guillemets(sheetName) +
                                   "; листы книги: " + names);
    }

    RelationshipsPart relationships;
    // The result is ignored: without this part there are no targets, and the search just below
    // reports the sheet as not found.
    archive.parse("xl/_rels/workbook.xml.rels", relationships);
    const auto target = relationships.targets.find(chosen->relationship);
    if (target == relationships.targets.end())
        throw damaged(path, "лист " + guillemets(chosen->name) + " не найден в архиве");
    const std::string entry = entryOf(target->second);

    SharedStringsPart sharedStrings;
    // A workbook without shared strings may lack this part, so its absence is no error; a cell
    // that refers to one is then reported by store().
    archive.parse("xl/sharedStrings.xml", sharedStrings);

    Sheet sheet;
    sheet.name = chosen->name;
    WorksheetPart worksheet(sheet, sharedStrings.strings);
    if (!archive.parse(entry, worksheet))
        throw damaged(path, "лист " + guillemets(chosen->name) + " не найден в архиве");
    // Asked only after the entry has been parsed to its end, because a bad cell does not stop the
    // parser.
    if (worksheet.problem())
        throw damaged(path, "лист " + guillemets(chosen->name) + ": " + *worksheet.problem());
    // Rows come into being only when a value is stored, so a sheet of bare formatting counts as
    // empty.
    if (sheet.rows.empty())
        throw SpreadsheetError("лист " + guillemets(sheet.name) + " книги " + guillemets(path) + " пуст");
    return sheet;
}

}  // namespace spreadsheet
