#pragma once

#include "spreadsheet/CellText.h"
#include "spreadsheet/Sheet.h"
#include "spreadsheet/XmlPart.h"

namespace spreadsheet {

class DateStyles;
class SharedStrings;

// A worksheet's part read row by row: the parse pauses at the end of each
// row that holds a value, which the reader then takes. Memory stays that of
// one row whatever the sheet: the cells past the column limit are counted,
// never kept, and each value is at most kMaxCellCharacters long.
class WorksheetPart : public XmlPart {
public:
    WorksheetPart(const SharedStrings& sharedStrings, const DateStyles& styles, bool from1904);

    void limitColumns(size_t limit) { columnLimit_ = limit; }
    // The row the parse paused on; false when there is none.
    bool takeRow(SheetRow& row);

protected:
    void start(std::string_view name, const XML_Char** attributes) override;
    void end(std::string_view name) override;
    void text(std::string_view piece) override;
    bool inText() const override;
    void textNotUtf8() override { cellNotUtf8_ = true; }
    std::optional<std::string> place() const override;

private:
    enum class Type { Number, SharedString, Boolean, Date, Text };

    void startRow(const XML_Char** attributes);
    void startCell(const XML_Char** attributes);
    void endRow();
    void endCell();
    std::optional<SheetCell> cellValue();
    void damaged(const std::string& what);
    std::string cellHere() const;

    const SharedStrings& sharedStrings_;
    const DateStyles& styles_;
    bool from1904_;
    size_t columnLimit_ = static_cast<size_t>(kMaxColumns);

    SheetRow row_;
    bool inRow_ = false;
    bool rowNumbered_ = false;  // the row's <row> or its first cell gave its number
    bool cellSeen_ = false;
    bool rowReady_ = false;
    long lastRow_ = 0;          // the number of the row before, from 1

    bool inCell_ = false;
    long column_ = -1;  // of the cell being read, from 0
    Type type_ = Type::Number;
    bool dateStyle_ = false;
    CellText value_;
    bool hasValue_ = false;
    bool inValue_ = false;
    bool inInline_ = false;
    bool inInlineText_ = false;
    int phonetic_ = 0;
    bool cellNotUtf8_ = false;
};

}  // namespace spreadsheet
