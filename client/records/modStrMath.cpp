#include "client/records/modStrMath.h"

#include "platform/ui/DoEvents.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

void padFront(std::string& text, std::size_t length)
{
    if (text.size() < length)
        text.insert(0, length - text.size(), '0');
}

// Brings both operands to the same length, in the caller's variables.
std::size_t padToCommonLength(std::string& a, std::string& b)
{
    const std::size_t n = std::max(a.size(), b.size());
    padFront(a, n);
    padFront(b, n);
    return n;
}

int code(char c)
{
    return static_cast<unsigned char>(c);
}

char digitChar(int value)
{
    return static_cast<char>('0' + value);
}

int digitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Digits of a text for the long division: most significant first, leading zeros dropped.
std::vector<int> significantDigits(const std::string& text)
{
    std::vector<int> digits;
    for (char c : text) {
        const int d = digitValue(c);
        if (!digits.empty() || d != 0)
            digits.push_back(d);
    }
    return digits;
}

bool lessThan(const std::vector<int>& a, const std::vector<int>& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// a -= b for a >= b, both without leading zeros; the result keeps that form.
void subtractInPlace(std::vector<int>& a, const std::vector<int>& b)
{
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t ai = a.size() - 1 - i;
        int d = a[ai] - borrow - (i < b.size() ? b[b.size() - 1 - i] : 0);
        borrow = d < 0 ? 1 : 0;
        a[ai] = d + 10 * borrow;
    }
    a.erase(a.begin(), std::find_if(a.begin(), a.end(), [](int d) { return d != 0; }));
}

} // namespace

std::string StrAdd(std::string& a, std::string& b)
{
    const std::size_t n = padToCommonLength(a, b);
    std::string result(n, ' ');
    int carry = 0;
    for (std::size_t p = n; p-- > 0;) {
        const int s = code(a[p]) + code(b[p]) + carry - 2 * '0';
        result[p] = digitChar(s % 10);
        carry = s / 10;
    }
    if (carry != 0)
        result.insert(result.begin(), '1');
    return result;
}

std::string StrSubtract(std::string& a, std::string& b)
{
    const std::size_t n = padToCommonLength(a, b);
    std::string result(n, ' ');
    for (std::size_t p = n; p-- > 0;) {
        int d = code(a[p]) - code(b[p]);
        if (d < 0) {
            std::size_t q = p;
            while (q > 0 && !(code(a[q - 1]) > '0'))
                --q;
            if (q == 0)
                throw StrMathError("String math does not support negative numbers");
            --q; // the position borrowed from
            a[q] = static_cast<char>(a[q] - 1);
            std::fill(a.begin() + static_cast<std::ptrdiff_t>(q) + 1, a.begin() + static_cast<std::ptrdiff_t>(p), '9');
            d += 10;
        }
        result[p] = digitChar(d);
    }
    return result;
}

std::string StrMultiply(std::string& a, std::string& b)
{
    const std::size_t n = padToCommonLength(a, b);
    std::string sum;
    for (std::size_t i = n; i-- > 0;) {
        std::string row(n + 1, ' ');
        int carry = 0;
        for (std::size_t k = n; k-- > 0;) {
            const int m = (code(a[i]) - '0') * (code(b[k]) - '0') + carry;
            row[k] = digitChar(m % 10);
            carry = m / 10;
        }
        if (carry != 0)
            row.insert(0, std::to_string(carry));
        row.erase(row.find_last_not_of(' ') + 1);
        row.erase(0, row.find_first_not_of(' '));
        row.append(n - 1 - i, '0'); // the row's place value
        sum = StrAdd(sum, row);
        // A long multiplication keeps the windows responsive.
        platform::DoEvents();
    }
    return sum;
}

std::string StrDivide(std::string& a, std::string& b)
{
    padFront(b, a.size());
    const std::vector<int> divisor = significantDigits(b);
    if (divisor.empty())
        return {}; // division by zero: no quotient rather than a loop without end

    std::string quotient;
    std::vector<int> remainder;
    for (char c : a) {
        if (!remainder.empty() || digitValue(c) != 0)
            remainder.push_back(digitValue(c));
        int digit = 0;
        while (!lessThan(remainder, divisor)) {
            subtractInPlace(remainder, divisor);
            ++digit;
        }
        if (!quotient.empty() || digit != 0)
            quotient += digitChar(digit);
    }
    return quotient;
}

bool StrCompare(std::string& a, std::string& b)
{
    const std::size_t n = padToCommonLength(a, b);
    for (std::size_t p = 0; p < n; ++p) {
        if (code(b[p]) < code(a[p]))
            return true;
        if (code(b[p]) > code(a[p]))
            return false;
    }
    return false;
}

namespace {

std::string_view withoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Both without leading zeros: <0, 0, >0.
int compareSignificant(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// digits x m without leading zeros, in one pass.
std::string timesSmall(std::string_view digits, std::uint32_t m)
{
    std::string out(digits.size() + 10, '0');
    std::size_t at = out.size();
    std::uint64_t carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        carry += std::uint64_t(digitValue(digits[i])) * m;
        out[--at] = digitChar(int(carry % 10));
        carry /= 10;
    }
    while (carry != 0) {
        out[--at] = digitChar(int(carry % 10));
        carry /= 10;
    }
    return std::string(withoutLeadingZeros(std::string_view(out).substr(at)));
}

// The first (at most 19) digits as a number; `rest` gets how many digits follow them.
long double leadingValue(std::string_view digits, std::ptrdiff_t& rest)
{
    const std::size_t taken = std::min<std::size_t>(digits.size(), 19);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < taken; ++i)
        value = value * 10 + std::uint64_t(digitValue(digits[i]));
    rest = std::ptrdiff_t(digits.size() - taken);
    return static_cast<long double>(value);
}

} // namespace

std::int32_t StrScaledShare(std::string_view part, std::string_view whole, std::int32_t scale)
{
    part = withoutLeadingZeros(part);
    whole = withoutLeadingZeros(whole);
    if (whole.empty() || part.empty() || scale <= 0)
        return 0;
    if (compareSignificant(part, whole) >= 0)
        return scale;
    // part < whole from here, so the share is below scale. With eleven digits more in whole than in part,
    // part x scale (scale < 10^10) stays below whole.
    if (whole.size() > part.size() + 10)
        return 0;
    // The leading digits give the share to within one; exact comparisons of q x whole with part x scale
    // settle it.
    std::ptrdiff_t partRest = 0;
    std::ptrdiff_t wholeRest = 0;
    const long double ratio = leadingValue(part, partRest) / leadingValue(whole, wholeRest) *
                              std::pow(10.0L, static_cast<long double>(partRest - wholeRest));
    std::int64_t q = std::clamp<std::int64_t>(static_cast<std::int64_t>(ratio * scale), 0, scale - 1);
    const std::string target = timesSmall(part, std::uint32_t(scale));
    const auto within = [&](std::int64_t k) { return compareSignificant(timesSmall(whole, std::uint32_t(k)), target) <= 0; };
    while (q > 0 && !within(q))
        --q;
    while (q + 1 < scale && within(q + 1))
        ++q;
    return static_cast<std::int32_t>(q);
}

} // namespace velmora
