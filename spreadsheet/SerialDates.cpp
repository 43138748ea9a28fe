/*
 * Turns the two forms in which a workbook stores a date, a serial day number and an ISO 8601 text,
 * into the day-first text a Russian spreadsheet shows. The serial path splits the number into a
 * whole day and seconds and finds the calendar day with std::chrono; the ISO path cuts its fields
 * at fixed positions and does no calendar arithmetic. Both build the day with dayText and join the
 * time to it in dateTimeText, and both return nothing for input they refuse.
 */
#include "spreadsheet/SerialDates.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace spreadsheet {

namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;
// The last day a spreadsheet shows: 31.12.9999.
constexpr double kLastSerial = 2958465;

std::string dayText(int day, unsigned month, int year)
{
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02u.%04d", day, month, year);
    return text;
}

// "12:30", or "12:30:15" with its seconds.
std::string timeText(long seconds)
{
    char text[48];
    if (seconds % 60 == 0)
        std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 3600, seconds / 60 % 60);
    else
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// Midnight adds no time, so a day at 00:00:00 reads as a plain date.
DateText dateTimeText(const std::string& day, long seconds)
{
    return {seconds == 0 ? day : day + " " + timeText(seconds), false};
}

}  // namespace

std::optional<DateText> serialDateText(double serial, bool from1904)
{
    // Written as a negation so that NaN, which fails any comparison, is refused too. The upper
    // bound is the start of the next day, so 2958465.75 still passes.
    if (!(serial >= 0) || serial >= kLastSerial + 1)
        return std::nullopt;
    double whole = std::floor(serial);
    // Rounding absorbs the error of a binary fraction: 0.520833 of a day is 44999.97 seconds,
    // which becomes 45000, or 12:30.
    long seconds = std::lround((serial - whole) * kSecondsPerDay);
    // A fraction within half a second of midnight rounds up to a full day, which would print as
    // 24:00. It is carried to the next day before the test for day 0, so 0.999999 becomes day 1
    // and not a time.
    if (seconds == kSecondsPerDay) {
        whole += 1;
        seconds = 0;
    }
    // Day 0 is no date in the 1900 system, so the value is a time alone; in the 1904 system it is
    // 01.01.1904.
    if (whole == 0 && !from1904)
        return DateText{timeText(seconds), true};
    using namespace std::chrono;
    sys_days day;
    if (from1904) {
        day = sys_days(year{1904} / January / 1) + days(static_cast<long>(whole));
    } else if (whole == 60) {
        return dateTimeText(dayText(29, 2, 1900), seconds);  // the day 1900 never had
    } else {
        // Day 1 is 01.01.1900; past the 29th of February the count is one ahead.
        day = sys_days(year{1899} / December / 31) + days(static_cast<long>(whole) - (whole > 60 ? 1 : 0));
    }
    // Around the extra day, 59 gives 28.02.1900, and 61 counts 60 days from 31.12.1899 to give
    // 01.03.1900.
    const year_month_day date(day);
    return dateTimeText(dayText(static_cast<int>(static_cast<unsigned>(date.day())),
                                static_cast<unsigned>(date.month()), static_cast<int>(date.year())),
                        seconds);
}

std::optional<DateText> isoDateText(std::string_view iso)
{
    // Reads a field of exactly `length` characters. The size is compared first, so the pointers
    // stay within the text, and a field that is digits only in part, such as "1x", is refused.
    const auto number = [&iso](size_t at, size_t length) -> std::optional<int> {
        int value = 0;
        if (iso.size() < at + length)
            return std::nullopt;
        const auto parsed = std::from_chars(iso.data() + at, iso.data() + at + length, value);
        if (parsed.ec != std::errc() || parsed.ptr != iso.data() + at + length)
            return std::nullopt;
        return value;
    };
    const auto yearNumber = number(0, 4), month = number(5, 2), dayNumber = number(8, 2);
    // The day field ends at the tenth character, so once it is read the positions 4 and 7 are
    // known to exist.
    if (!yearNumber || !month || !dayNumber || iso[4] != '-' || iso[7] != '-')
        return std::nullopt;
    const std::string day = dayText(*dayNumber, static_cast<unsigned>(*month), *yearNumber);
    if (iso.size() == 10)
        return DateText{day, false};
    const auto hours = number(11, 2), minutes = number(14, 2);
    if (iso[10] != 'T' || !hours || !minutes || iso[13] != ':')
        return std::nullopt;
    // A text that ends after the minutes counts zero seconds. "12:30:15" gives (12 * 60 + 30) * 60
    // + 15 = 45015.
    const auto seconds = iso.size() >= 19 && iso[16] == ':' ? number(17, 2) : std::optional<int>(0);
    return dateTimeText(day, (*hours * 60L + *minutes) * 60L + seconds.value_or(0));
}

}  // namespace spreadsheet
