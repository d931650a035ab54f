/*
 * Turns a number into a short text with a letter suffix. The integer overloads convert to double
 * and share one path, which deals with NaN, the sign, infinity and values below 1000 in turn.
 * Larger values become a string of decimal digits, and everything after that works on those
 * digits: their count gives both the suffix and the place of the decimal point. The overload with
 * a digits argument rounds small values itself and hands the others to the same path.
 */
#include "common/scientific_notation/ScientificNotationExtension.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/core/Errors.h"

namespace Zelt::ScientificNotation {

namespace {

// Doubles are written with 15 significant digits; the digits of an integer after those are zeros.
constexpr int SignificantDigits = 15;
// The largest double has 309 integer digits.
constexpr int MaxIntegerDigits = 320;
// Also the last valid index of PowersOfTen; the range check in ToScnString keeps RoundHalfToEven
// inside the table.
constexpr int MaxRoundingDigits = 15;

constexpr double PowersOfTen[MaxRoundingDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
};

// Writes the digits of a finite value of at least 1000 rounded to the nearest integer, after
// first keeping 15 significant digits; returns how many digits were written.
int WriteRoundedInteger(double value, char* out) {
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific,
                                       SignificantDigits - 1);
    // "d.ddddddddddddddde+XX"
    char digits[SignificantDigits];
    digits[0] = scientific[0];
    // Skips the '.' at index 1, so that digits holds the 15 digits without a gap.
    std::memcpy(digits + 1, scientific + 2, SignificantDigits - 1);
    const char* exponentText = scientific + SignificantDigits + 2; // past the 'e'
    // std::from_chars does not accept a leading '+', so it has to be stepped over.
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, written.ptr, exponent);

    // An exponent of 3 means four integer digits. From here on count is the length of the integer
    // part.
    int count = exponent + 1;
    if (count >= SignificantDigits) {
        std::memcpy(out, digits, SignificantDigits);
        std::memset(out + SignificantDigits, '0', static_cast<std::size_t>(count - SignificantDigits));
        return count;
    }
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    // The first dropped digit alone decides, so a half goes up: 1234.5 has count 4 and digits[4]
    // is '5', which gives 1235.
    if (digits[count] >= '5') {
        int i = count - 1;
        // Carries through trailing nines. 9999.7 first yields "9999"; every digit turns to '0', i
        // ends at -1, and the branch below puts a '1' in front, giving "10000" and a count of 5.
        while (i >= 0 && out[i] == '9') {
            out[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++out[i];
        } else {
            std::memmove(out + 1, out, static_cast<std::size_t>(count));
            out[0] = '1';
            ++count;
        }
    }
    return count;
}

void AppendInteger(std::string& text, long long value) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, written.ptr);
}

// Scales, rounds to an integer and scales back; digits must be a valid index of PowersOfTen. Ties
// go to the even neighbour: with 0 digits 2.5 gives 2 and 3.5 gives 4. Since floor goes downward,
// the fraction is never negative and the same test serves negative values: -2.5 has floor -3 and
// fraction 0.5, and the odd -3 moves up to -2.
double RoundHalfToEven(double value, int digits) {
    const double power = PowersOfTen[digits];
    const double scaled = value * power;
    double rounded = std::floor(scaled);
    const double fraction = scaled - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    // Adding 1.0 to -1.0 gives a positive zero, so the sign is put back: -0.4 at 0 digits stays a
    // negative zero.
    if (rounded == 0.0) {
        rounded = std::copysign(0.0, value);
    }
    return rounded / power;
}

} // namespace

std::string ScientificNotationExtension::ToScnString(int value) { return ToScnString(static_cast<double>(value)); }

std::string ScientificNotationExtension::ToScnString(long value) { return ToScnString(static_cast<double>(value)); }

std::string ScientificNotationExtension::ToScnString(long long value) {
    return ToScnString(static_cast<double>(value));
}

std::string ScientificNotationExtension::ToScnString(double value, int digits) {
    // NaN fails this comparison and so reaches the short form, which writes "NaN". The digits
    // argument is checked only for values that are really rounded with it.
    if (std::abs(value) < 1000.0) {
        if (digits < 0 || digits > MaxRoundingDigits) {
            throw Engine::ArgumentError("Rounding digits must be between 0 and 15, got " + std::to_string(digits));
        }
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, RoundHalfToEven(value, digits));
        return std::string(buffer, written.ptr);
    }
    return ToScnString(value);
}

std::string ScientificNotationExtension::ToScnString(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    std::string text;
    // With the sign already in the text, the rest works on a magnitude: floor then cuts toward
    // zero, and negative infinity reads "-Infinity".
    if (value < 0.0) {
        text = "-";
        value = -value;
    }
    if (std::isinf(value)) {
        return text + "Infinity";
    }
    if (value < 1000.0) {
        AppendInteger(text, static_cast<long long>(std::floor(value)));
        return text;
    }

    char digits[MaxIntegerDigits];
    const int count = WriteRoundedInteger(value, digits);
    // The exponent is read off the rounded digits rather than a floating logarithm: 9999.7
    // rounds to 10000 and must read 10.00K, not 1.00K.
    const int exponent = count - 1;
    // Digits are grouped in threes, with one to three in front of the point. 12345 has 5 digits:
    // remainder 2, index 5 / 3 - 2 + 1 = 0, so "12.34K". 123456 has remainder 0, which stands for
    // a full group of three: index 6 / 3 - 2 = 0, so "123.45K".
    const int leadingRemainder = (exponent + 1) % 3;
    const int suffixIndex = (exponent + 1) / 3 - 2 + (leadingRemainder != 0 ? 1 : 0);
    int leading = leadingRemainder == 0 ? 3 : leadingRemainder;

    char suffix[16];
    std::size_t suffixLength = 0;
    if (suffixIndex < static_cast<int>(_standardSuffixes.size())) {
        const std::string_view standard = _standardSuffixes[static_cast<std::size_t>(suffixIndex)];
        std::memcpy(suffix, standard.data(), standard.size());
        suffixLength = standard.size();
    } else {
        const int large = suffixIndex - static_cast<int>(_standardSuffixes.size());
        const int letters = static_cast<int>(_largeLetters.size());
        // Two letters count in base 26, starting at "aa" for 0: 10^15 has 16 digits, index 4 and
        // large 0. A large of 26 gives "ba".
        if (large / letters < letters) {
            suffix[0] = _largeLetters[static_cast<std::size_t>(large / letters)];
            suffix[1] = _largeLetters[static_cast<std::size_t>(large % letters)];
            suffixLength = 2;
        } else {
            // Past "zz", far beyond the range of doubles.
            suffix[0] = 'e';
            const auto written = std::to_chars(suffix + 1, suffix + sizeof suffix, large - 3);
            suffixLength = static_cast<std::size_t>(written.ptr - suffix);
            leading = 1;
        }
    }

    text.append(digits, static_cast<std::size_t>(leading));
    text.push_back('.');
    // At least four digits exist here and at most three are in front of the point; a full group of
    // three comes with six or more digits, so two decimals are always there to copy.
    text.append(digits + leading, 2);
    text.append(suffix, suffixLength);
    return text;
}

} // namespace Zelt::ScientificNotation
