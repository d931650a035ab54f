#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Core {

// The texts of JSON values as the saved record is written: exact, shortest, the same everywhere
// (no locale), and always readable back.
class JsonText {
public:
    JsonText() = delete;

    template <std::integral T>
    static void AppendInteger(std::string& out, T value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }

    // The shortest text that reads back as the same double, in the forms of the engine's JSON
    // library: "0.0", "100.0", "123.456", "150000000000000.0", "1e+15", "1e-05". JSON has no NaN
    // or infinity: a NaN is written as 0 and an infinity as the largest finite double of its sign.
    static void AppendDouble(std::string& out, double value);
    // The shortest text that reads back as the same float ("0.1", not "0.10000000149011612"),
    // in the same forms; NaN and infinities as for doubles, with the float's largest value.
    static void AppendFloat(std::string& out, float value);
    // The quoted, escaped string; bytes that are not UTF-8 become U+FFFD.
    static void AppendString(std::string& out, std::string_view text);

    // The float a number read from JSON rounds to, or nothing when it lies beyond the float range.
    static std::optional<float> ToFloat(double number);
};

} // namespace Game::Core
