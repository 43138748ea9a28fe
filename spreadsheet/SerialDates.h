#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spreadsheet {

// A date as a Russian spreadsheet shows it: "01.01.2025", with the time
// after it where the day has one ("01.01.2025 12:30"), and the time alone
// for a value under one day ("12:30:15"). `isTime` tells the last.
struct DateText {
    std::string text;
    bool isTime = false;
};

// The date of a serial day number as a workbook stores dates: days from
// 1900 (with the 29th of February 1900 that spreadsheets count), or from
// 1904 for a workbook in that date system. Nothing for a number no date
// shows (negative, or past the year 9999).
std::optional<DateText> serialDateText(double serial, bool from1904);

// The date of an ISO 8601 text ("2025-01-01", "2025-01-01T12:30:00"), as a
// cell of type "d" stores it; nothing for a text of another form.
std::optional<DateText> isoDateText(std::string_view iso);

}  // namespace spreadsheet
