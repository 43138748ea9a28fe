#include "calc/DecimalText.h"

#include "calc/Blanks.h"

#include <algorithm>
#include <vector>

namespace calc {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutLeadingZeros(std::string digits)
{
    const size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
    return digits;
}

// Magnitudes as digit strings of the same length: <0, 0, >0.
int compareAligned(const std::string& a, const std::string& b)
{
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// a + b, both of the same length.
std::string addAligned(const std::string& a, const std::string& b)
{
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (size_t i = a.size(); i-- > 0;) {
        const int digit = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i + 1] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    return sum;
}

// a − b, both of the same length, a ≥ b.
std::string subtractAligned(const std::string& a, const std::string& b)
{
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (size_t i = a.size(); i-- > 0;) {
        int digit = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[i] = static_cast<char>('0' + digit + 10 * borrow);
    }
    return difference;
}

}  // namespace

DecimalRangeError::DecimalRangeError(std::string_view text)
    : ConversionError(text, "Значение «" + std::string(text) +
                                "» вне пределов точного вычисления: не более " +
                                std::to_string(DecimalNumber::kMaxPlaces) +
                                " знаков до и после запятой")
{
}

DecimalNumber::DecimalNumber(bool negative, std::string digits, int scale)
    : negative_(negative), digits_(withoutLeadingZeros(std::move(digits))), scale_(scale)
{
    if (digits_.empty())
        negative_ = false;
}

DecimalNumber DecimalNumber::fromText(std::string_view text, char separator)
{
    const std::string_view body = trimBlanks(text);
    size_t pos = 0;
    bool negative = false;
    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-'))
        negative = body[pos++] == '-';
    const size_t integerStart = pos;
    while (pos < body.size() && isDigit(body[pos]))
        ++pos;
    std::string digits(body.substr(integerStart, pos - integerStart));
    long long fractionLength = 0;
    if (pos < body.size() && (body[pos] == separator || body[pos] == kDecimalPoint)) {
        const size_t fractionStart = ++pos;
        while (pos < body.size() && isDigit(body[pos]))
            ++pos;
        fractionLength = static_cast<long long>(pos - fractionStart);
        digits += body.substr(fractionStart, pos - fractionStart);
    }
    if (digits.empty())
        throw ConversionError(text);
    long long exponent = 0;
    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        ++pos;
        const bool exponentNegative = pos < body.size() && body[pos] == '-';
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-'))
            ++pos;
        const size_t digitsStart = pos;
        // Saturated: far beyond kMaxPlaces either way, the text is refused.
        for (; pos < body.size() && isDigit(body[pos]); ++pos)
            exponent = std::min<long long>(exponent * 10 + (body[pos] - '0'), 1'000'000);
        if (pos == digitsStart)
            throw ConversionError(text);
        if (exponentNegative)
            exponent = -exponent;
    }
    if (pos != body.size())
        throw ConversionError(text);

    digits = withoutLeadingZeros(std::move(digits));
    long long scale = fractionLength - exponent;
    const long long integerPlaces = static_cast<long long>(digits.size()) - scale;
    if (scale > kMaxPlaces || integerPlaces > kMaxPlaces)
        throw DecimalRangeError(text);
    if (scale < 0) {
        if (!digits.empty())
            digits.append(static_cast<size_t>(-scale), '0');
        scale = 0;
    }
    return DecimalNumber(negative, std::move(digits), static_cast<int>(scale));
}

std::string DecimalNumber::digitsAtScale(int scale) const
{
    return digits_ + std::string(static_cast<size_t>(scale - scale_), '0');
}

DecimalNumber DecimalNumber::operator+(const DecimalNumber& other) const
{
    const int scale = std::max(scale_, other.scale_);
    std::string a = digitsAtScale(scale);
    std::string b = other.digitsAtScale(scale);
    const size_t length = std::max(a.size(), b.size());
    a.insert(0, length - a.size(), '0');
    b.insert(0, length - b.size(), '0');
    if (negative_ == other.negative_)
        return DecimalNumber(negative_, addAligned(a, b), scale);
    // Opposite signs: the larger magnitude keeps its sign.
    if (compareAligned(a, b) >= 0)
        return DecimalNumber(negative_, subtractAligned(a, b), scale);
    return DecimalNumber(other.negative_, subtractAligned(b, a), scale);
}

DecimalNumber DecimalNumber::operator-(const DecimalNumber& other) const
{
    DecimalNumber negated = other;
    negated.negative_ = !other.negative_ && !other.digits_.empty();
    return *this + negated;
}

DecimalNumber DecimalNumber::times(const DecimalNumber& factor) const
{
    std::vector<int> product(digits_.size() + factor.digits_.size(), 0);
    for (size_t i = digits_.size(); i-- > 0;) {
        for (size_t j = factor.digits_.size(); j-- > 0;)
            product[i + j + 1] += (digits_[i] - '0') * (factor.digits_[j] - '0');
    }
    std::string digits(product.size(), '0');
    int carry = 0;
    for (size_t k = product.size(); k-- > 0;) {
        const int digit = product[k] + carry;
        digits[k] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return DecimalNumber(negative_ != factor.negative_, std::move(digits), scale_ + factor.scale_);
}

DecimalNumber DecimalNumber::timesRatio(uint32_t numerator, uint32_t denominator,
                                        int decimals) const
{
    const int scale = std::max(decimals, scale_);
    // The magnitude in units of 10^-scale, times the numerator.
    const std::string units = digitsAtScale(scale);
    std::string scaled;  // least significant digit first, until reversed
    uint64_t carry = 0;
    for (size_t i = units.size(); i-- > 0;) {
        const uint64_t digit = static_cast<uint64_t>(units[i] - '0') * numerator + carry;
        scaled += static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    for (; carry > 0; carry /= 10)
        scaled += static_cast<char>('0' + carry % 10);
    std::reverse(scaled.begin(), scaled.end());
    // Long division, the remainder deciding the last digit.
    std::string quotient;
    uint64_t remainder = 0;
    for (char c : scaled) {
        remainder = remainder * 10 + static_cast<uint64_t>(c - '0');
        quotient += static_cast<char>('0' + remainder / denominator);
        remainder %= denominator;
    }
    DecimalNumber result(negative_, quotient, scale);
    if (2 * remainder >= denominator) {
        DecimalNumber unit(negative_, "1", scale);
        result = result + unit;
    }
    return result;
}

DecimalNumber DecimalNumber::withoutTrailingZeros() const
{
    DecimalNumber trimmed = *this;
    while (trimmed.scale_ > 0 && (trimmed.digits_.empty() || trimmed.digits_.back() == '0')) {
        if (!trimmed.digits_.empty())
            trimmed.digits_.pop_back();
        --trimmed.scale_;
    }
    return trimmed;
}

int DecimalNumber::compare(const DecimalNumber& other) const
{
    const DecimalNumber difference = *this - other;
    return difference.sign();
}

DecimalNumber DecimalNumber::withAtLeastDecimals(int decimals) const
{
    if (decimals <= scale_)
        return *this;
    return DecimalNumber(negative_, digitsAtScale(decimals), decimals);
}

std::string DecimalNumber::text(char separator) const
{
    std::string digits = digits_;
    if (digits.size() < static_cast<size_t>(scale_) + 1)
        digits.insert(0, static_cast<size_t>(scale_) + 1 - digits.size(), '0');
    std::string text = negative_ ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<size_t>(scale_));
    if (scale_ > 0) {
        text += separator;
        text += digits.substr(digits.size() - static_cast<size_t>(scale_));
    }
    return text;
}

std::string differenceText(std::string_view minuend, std::string_view subtrahend)
{
    const DecimalNumber from = DecimalNumber::fromText(minuend);
    return (from - DecimalNumber::fromText(subtrahend)).text();
}

}  // namespace calc
