// Writes the golden table of the batch checker to standard output: 10,000
// varied rows under a header of every column, the same bytes on every
// machine (its own random numbers, no library distribution). The checker's
// CSV and JSON output of this table were recorded before the checker was
// made fast (tests/cli/golden/); flotation_check_golden.sh holds every later
// build to them byte for byte.
//
// The rows mix what a real table holds with what goes wrong in one: sand and
// free soils, the standard wells and free ones, every water zone, values
// with any number of decimals, blanks, signs and exponents; names with
// quotes, separators, Cyrillic and broken UTF-8; values that are not
// numbers, empty values, wells that cannot exist, zero divisors, overflows,
// water too deep or above the ground, short and long rows, unknown soils and
// diameters, stray quotes, blank lines and CR LF endings.
//
//   golden_table [ROWS]

#include "cli/ProcessCalls.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// splitmix64: the same sequence everywhere.
struct Random {
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
};

const std::vector<std::string> kColumns{
    "name",  "soil",  "gamma", "phi",   "phi0",  "phi_gw", "phi0_gw", "gamma_gw", "diameter",
    "m_kin", "m_kol", "m_kon", "h_kin", "h_kol", "h_kon",  "h_tel",   "D",        "d",
    "H",     "H0",    "m_dop"};

// A decimal text of whole part `whole` and `decimals` random decimals, with
// the decimal comma.
std::string decimalText(Random& r, long whole, int decimals)
{
    std::string text = std::to_string(whole);
    if (decimals > 0) {
        text += ',';
        for (int i = 0; i < decimals; ++i)
            text += static_cast<char>('0' + r.below(10));
    }
    return text;
}

// A number as a user might type it: usually plain, sometimes with blanks,
// a sign, an exponent, a leading or trailing comma, leading zeros.
std::string typed(Random& r, long low, long high, int maxDecimals)
{
    const long whole = low + r.below(static_cast<int>(high - low + 1));
    std::string text = decimalText(r, whole, r.below(maxDecimals + 1));
    switch (r.below(60)) {
    case 0: return " " + text;
    case 1: return text + "\t";
    case 2: return "+" + text;
    case 3: return text + "E0";
    case 4: return text + "e-0";
    case 5: return "0" + text;
    case 6: return std::to_string(whole) + ",";
    case 7: return text + "0000000000000000001";  // more digits than a double holds
    case 8: {
        // the same value written with an exponent
        std::string mantissa = decimalText(r, whole, 2);
        return mantissa + "E" + std::to_string(r.below(3) - 1);
    }
    default: return text;
    }
}

std::string badNumber(Random& r)
{
    static const char* kBad[] = {"4O", "1.5", "", " ", "1,2,3", "e5", "1e", "--1", "сто", "1 5",
                                 "0x10", "inf", "nan", ",", "+", "1,5кг", "∞"};
    return kBad[r.below(sizeof kBad / sizeof kBad[0])];
}

// A value for a free soil or well column: mostly good, sometimes odd.
std::string freeValue(Random& r, long low, long high, int maxDecimals)
{
    switch (r.below(250)) {
    case 0: return badNumber(r);
    case 1: return "-" + decimalText(r, 1 + r.below(5), 2);       // cannot exist
    case 2: return "0";                                           // zero divisors
    case 3: return "1e39";                                        // overflows on storing
    case 4: return decimalText(r, 1 + r.below(9), 1) + "E" + std::to_string(3 + r.below(6));
    case 5: return "0," + std::string(static_cast<size_t>(1 + r.below(6)), '0') + "1";
    default: return typed(r, low, high, maxDecimals);
    }
}

std::string name(Random& r, long row)
{
    switch (r.below(30)) {
    case 0: return "";
    case 1: return "\"К-" + std::to_string(row) + "; ул. \"\"Садовая\"\"\"";
    case 2: return "W\xFF" + std::to_string(row);  // not UTF-8
    case 3: return "  К-" + std::to_string(row) + "  ";
    case 4: return "\"a\tb\\" + std::to_string(row) + "\"";
    case 5: return "Колодец №" + std::to_string(row) + " (проверка)";
    default: return "К-" + std::to_string(row);
    }
}

std::string row(Random& r, long line)
{
    std::vector<std::string> f(kColumns.size());
    f[0] = name(r, line);

    // Soil.
    const int soil = r.below(100);
    if (soil < 55) {
        f[1] = r.chance(50) ? "песок" : "";
        if (r.chance(2))
            f[2 + r.below(6)] = "18";  // a value given for sand
    } else if (soil < 97) {
        f[1] = r.chance(90) ? "произвольный" : " произвольный ";
        f[2] = freeValue(r, 14, 22, 3);   // γ
        f[3] = freeValue(r, 20, 45, 2);   // ϕ
        f[4] = freeValue(r, 10, 35, 2);   // ϕ0
        f[5] = freeValue(r, 15, 40, 2);   // ϕ'
        f[6] = freeValue(r, 10, 30, 2);   // ϕ0'
        f[7] = freeValue(r, 6, 13, 3);    // γ'
        if (r.chance(3))
            f[2 + r.below(6)] = r.chance(50) ? "90" : "-5";  // an impossible angle
        if (r.chance(2))
            f[2 + r.below(6)] = "";
    } else {
        f[1] = r.chance(50) ? "глина" : "Песок";
    }

    // Well.
    const int well = r.below(100);
    static const char* kStandard[] = {"630", "800", "1000"};
    if (well < 55) {
        f[8] = r.chance(20) ? "" : kStandard[r.below(3)];
        if (r.chance(2))
            f[9 + r.below(9)] = "1";  // a catalogue value given
    } else if (well < 97) {
        f[8] = "произвольный";
        f[9] = freeValue(r, 20, 80, 2);    // m_кин
        f[10] = freeValue(r, 5, 30, 2);    // m_кол
        f[11] = freeValue(r, 0, 30, 2);    // m_кон
        f[12] = freeValue(r, 0, 1, 3);     // h_кин
        f[13] = freeValue(r, 0, 1, 3);     // h_кол
        f[14] = freeValue(r, 0, 1, 3);     // h_кон
        f[15] = freeValue(r, 0, 1, 3);     // h_тел
        f[16] = r.chance(50) ? "0," + std::to_string(60 + r.below(40))  // D
                             : "1," + std::to_string(10 + r.below(20));
        f[17] = "0," + std::to_string(40 + r.below(30));  // d, sometimes wider than D
        if (r.chance(3))
            f[13] = "0";  // zero ring height: a division by zero
        if (r.chance(3))
            f[17] = badNumber(r);
    } else {
        f[8] = r.chance(50) ? "700" : "630 мм";
    }

    // H, H0, m_dop; every water zone, sometimes too deep or above the ground.
    const int levels = r.below(100);
    if (levels < 90) {
        const long height = 1 + r.below(r.chance(10) ? 30 : 6);
        f[18] = typed(r, height, height, 3);
        const double fraction = r.below(1000) / 1000.0 * (height + 0.5);
        f[19] = typed(r, static_cast<long>(fraction), static_cast<long>(fraction), 3);
        if (r.chance(8))
            f[19] = "0," + std::to_string(r.below(40));
    } else if (levels < 94) {
        f[18] = "2";
        f[19] = "-0," + std::to_string(1 + r.below(9));  // above the ground
    } else if (levels < 97) {
        f[18] = badNumber(r);
        f[19] = r.chance(50) ? badNumber(r) : "1,5";
    } else {
        f[18] = typed(r, 1, 3, 2);
        f[19] = "9";  // too deep
    }
    if (r.chance(3))
        f[18] = decimalText(r, 100 + r.below(400), 1);  // too tall to draw, still computed
    const int extra = r.below(100);
    if (extra < 55)
        f[20] = "";
    else if (extra < 95)
        f[20] = freeValue(r, 0, 500, 2);
    else
        f[20] = r.chance(50) ? "1e7" : "-10";

    // Assemble: sometimes short, sometimes with a field too many.
    size_t count = f.size();
    if (r.chance(3))
        count = 1 + static_cast<size_t>(r.below(static_cast<int>(f.size())));
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ';';
        text += f[i];
    }
    if (r.chance(1))
        text += ";лишнее";
    if (r.chance(1))
        text += ";";  // a trailing separator: one field too many
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The table's bytes as they are, its own line ends among them.
    cli::prepareStandardStreams();
    const long rows = argc > 1 ? std::atol(argv[1]) : 10'000;
    Random r{20240601};
    std::string header;
    for (const std::string& column : kColumns)
        header += (header.empty() ? "" : ";") + column;
    std::fputs(header.c_str(), stdout);
    std::fputs("\n", stdout);
    long line = 2;
    for (long i = 0; i < rows; ++i) {
        std::string text = row(r, line);
        const int odd = r.below(400);
        if (odd == 0) {
            std::fputs("\n", stdout);  // a blank line is passed over
            ++line;
        } else if (odd == 1) {
            std::fputs(" \t \n", stdout);
            ++line;
        } else if (odd == 2) {
            text = "К-\"" + std::to_string(line) + ";\"1,5";  // quotes inside a field
        } else if (odd == 3) {
            text += "\r";  // CR LF
        } else if (odd == 4) {
            text = "\"stray;1,5";  // a quote that never closes
        }
        std::fputs(text.c_str(), stdout);
        std::fputs("\n", stdout);
        ++line;
    }
    return 0;
}
