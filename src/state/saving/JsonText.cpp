#include "state/saving/JsonText.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>

namespace Game::Core {

namespace {

// Writes a number given as shortest round-trip digits in scientific form ("1.5e+14", "-1e-05",
// "0e+00") the way the engine's JSON library writes doubles: plain decimals while the decimal
// point falls within 15 places of the digits' start, with ".0" on whole numbers; an exponent of
// at least two digits beyond that.
void AppendDecimalForm(std::string& out, std::string_view scientific) {
    std::size_t i = 0;
    if (scientific[i] == '-') {
        out.push_back('-');
        ++i;
    }
    char digits[32];
    int count = 0;
    for (; i < scientific.size() && scientific[i] != 'e'; ++i) {
        if (scientific[i] != '.') {
            digits[count++] = scientific[i];
        }
    }
    int exponent = 0;
    std::from_chars(scientific.data() + i + 1 + (scientific[i + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    constexpr int minExponent = -4;
    constexpr int maxExponent = std::numeric_limits<double>::digits10;
    const int point = exponent + 1; // the decimal point's place, counted from the first digit
    const std::string_view all(digits, static_cast<std::size_t>(count));
    if (count <= point && point <= maxExponent) {
        out.append(all).append(static_cast<std::size_t>(point - count), '0').append(".0");
    } else if (0 < point && point <= maxExponent) {
        out.append(all.substr(0, static_cast<std::size_t>(point)))
            .append(".")
            .append(all.substr(static_cast<std::size_t>(point)));
    } else if (minExponent < point && point <= 0) {
        out.append("0.").append(static_cast<std::size_t>(-point), '0').append(all);
    } else {
        out.push_back(all[0]);
        if (count > 1) {
            out.append(".").append(all.substr(1));
        }
        const int shown = point - 1;
        out.push_back('e');
        out.push_back(shown < 0 ? '-' : '+');
        const int magnitude = shown < 0 ? -shown : shown;
        if (magnitude < 10) {
            out.push_back('0');
        }
        out.append(std::to_string(magnitude));
    }
}

template <std::floating_point T>
T Finite(T value) {
    if (std::isnan(value)) {
        return T(0);
    }
    if (std::isinf(value)) {
        return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    }
    return value;
}

} // namespace

void JsonText::AppendDouble(std::string& out, double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Finite(value), std::chars_format::scientific);
    AppendDecimalForm(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// The float a double rounds to, or nothing when it would be infinite. Up to halfway between the
// largest float and 2^128 a number still rounds to the largest float (its shortest text,
// 3.4028235e+38, lies a little above it); the halfway point is exact as a double. Converting a
// double beyond the float range is undefined, hence the explicit ends.
std::optional<float> JsonText::ToFloat(double number) {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double halfway = largest + 0x1p103;
    if (!(number > -halfway && number < halfway)) {
        return std::nullopt;
    }
    if (number > largest) {
        return std::numeric_limits<float>::max();
    }
    if (number < -largest) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(number);
}

void JsonText::AppendFloat(std::string& out, float value) {
    value = Finite(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::size_t start = out.size();
    AppendDecimalForm(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    // Readers take the text as a double and round that to a float. For the shortest float text
    // that gives the float back, but the rounding happens twice, so check and fall back to the
    // double's own digits (exact, since every float is a double) should it ever not.
    double readBack = 0.0;
    std::from_chars(out.data() + start, out.data() + out.size(), readBack);
    if (ToFloat(readBack) != value) {
        out.resize(start);
        AppendDouble(out, static_cast<double>(value));
    }
}

// JSON text of a string: quotes, backslashes and control characters escaped, everything else as
// UTF-8. Bytes that are not UTF-8 become U+FFFD: the file's reader refuses a save that is not
// UTF-8, and losing a name is better than losing the game.
void JsonText::AppendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    out.append("\\u00").push_back(hex[c >> 4]);
                    out.push_back(hex[c & 0x0F]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char secondMin = 0x80;
        unsigned char secondMax = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            secondMin = c == 0xE0 ? 0xA0 : 0x80; // overlong forms
            secondMax = c == 0xED ? 0x9F : 0xBF; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            secondMin = c == 0xF0 ? 0x90 : 0x80; // overlong forms
            secondMax = c == 0xF4 ? 0x8F : 0xBF; // past U+10FFFF
        }
        bool valid = length != 0 && text.size() - i >= length;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = k == 1 ? (next >= secondMin && next <= secondMax) : (next & 0xC0) == 0x80;
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    out.push_back('"');
}

} // namespace Game::Core
