#pragma once

#include "spreadsheet/CellText.h"
#include "spreadsheet/XmlPart.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace spreadsheet {

// The shared strings of a workbook (xl/sharedStrings.xml), which the cells
// of every sheet name by number. Kept in large blocks, so that a workbook of
// a million strings costs little more than their text; the whole takes at
// most kMaxSharedStringsBytes and each string kMaxCellCharacters, or reading
// stops with a PartError.
class SharedStrings : public XmlPart {
public:
    size_t size() const { return strings_.size(); }
    std::string_view operator[](size_t index) const { return strings_[index]; }
    // True when the string's text had bytes that are not UTF-8 (replaced).
    bool notUtf8(size_t index) const;

protected:
    void start(std::string_view name, const XML_Char** attributes) override;
    void end(std::string_view name) override;
    void text(std::string_view piece) override;
    bool inText() const override { return inItem_ && inText_ && phonetic_ == 0; }
    void textNotUtf8() override;

private:
    void keep();

    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t blockUsed_ = 0;
    std::deque<std::string_view> strings_;
    std::vector<size_t> notUtf8_;  // ascending
    size_t bytes_ = 0;
    CellText item_;  // the string item being read
    bool inItem_ = false;
    bool inText_ = false;
    int phonetic_ = 0;  // inside a phonetic run, whose text is no part of the string
};

}  // namespace spreadsheet
