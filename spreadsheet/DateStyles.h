#pragma once

#include "spreadsheet/XmlPart.h"

#include <string_view>
#include <vector>

namespace spreadsheet {

// True for a number format that shows a number as a date or a time: one of
// the built-in date and time formats (14 to 22, 45 to 47), or a format code
// with a day, month, year, hour or second outside quotes and brackets
// ("dd.mm.yyyy", "[$-419]d mmm;@", "[h]:mm").
bool isDateFormat(unsigned id, std::string_view code = {});

// Which cell styles of a workbook (xl/styles.xml) show numbers as dates: a
// cell's `s` attribute is the index of its style. A workbook may define at
// most kMaxStyles of each, or reading stops with a PartError.
class DateStyles : public XmlPart {
public:
    bool isDate(size_t style) const { return style < dates_.size() && dates_[style]; }

protected:
    void start(std::string_view name, const XML_Char** attributes) override;
    void end(std::string_view name) override;

private:
    bool formatIsDate(unsigned id) const;

    std::vector<unsigned> customDateFormats_;  // sorted once the cell styles begin
    std::vector<bool> dates_;                  // by cell style
    size_t customFormats_ = 0;
    int inCellStyles_ = 0;  // inside <cellXfs>
};

}  // namespace spreadsheet
