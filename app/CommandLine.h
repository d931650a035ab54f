#pragma once

// The programs' command lines, read with CLI11. CLI11 reads numbers the C way, so on its own it
// would take "0x10", "010" (as 8), " 5", "inf" and values too large for their field (as the
// largest one); the options here take plain decimal text within a stated range, and anything
// else is refused with the option's name. Only the programs' main files include this header:
// the library is large.

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

namespace CommandLine {

namespace Detail {

template <typename Number>
std::optional<Number> ParseDecimal(const std::string& text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars reads "inf" and "nan" too.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

template <typename Number>
std::string Range(Number min, Number max) {
    if constexpr (std::is_floating_point_v<Number>) {
        char text[64];
        std::snprintf(text, sizeof text, "%.10g to %.10g", static_cast<double>(min), static_cast<double>(max));
        return text;
    } else {
        return std::to_string(min) + " to " + std::to_string(max);
    }
}

template <typename Number>
CLI::Option* Add(CLI::App& app, const std::string& name, Number& value, Number min, Number max,
                 const std::string& description, const char* kind, const char* typeName) {
    const std::string expected = std::string(kind) + " from " + Range(min, max);
    CLI::Validator check(
        [min, max, expected](std::string& text) -> std::string {
            const std::optional<Number> number = ParseDecimal<Number>(text);
            if (!number || *number < min || *number > max) {
                return "needs " + expected + ", not '" + text + "'";
            }
            return {};
        },
        "", "");
    CLI::Option* option = app.add_option_function<std::string>(
        name, [&value](const std::string& text) { value = *ParseDecimal<Number>(text); },
        description + " (" + expected + ")");
    option->type_name(typeName)->check(check);
    return option;
}

} // namespace Detail

// A whole number in decimal digits (no sign unless min is negative, no spaces, no prefix).
template <typename Integer>
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, Integer& value, Integer min, Integer max,
                            const std::string& description, const char* typeName = "N") {
    static_assert(std::is_integral_v<Integer>);
    return Detail::Add(app, name, value, min, max, description, "a whole number", typeName);
}

// A finite decimal number such as 10, 2.5 or 1e3 (no spaces, no hexadecimal, no inf or nan).
template <typename Real>
CLI::Option* AddNumber(CLI::App& app, const std::string& name, Real& value, Real min, Real max,
                       const std::string& description, const char* typeName = "SECONDS") {
    static_assert(std::is_floating_point_v<Real>);
    return Detail::Add(app, name, value, min, max, description, "a number", typeName);
}

// Reads the command line. Returns the exit code when the program should stop at once: 0 after
// --help (printed to standard output), 2 after a mistake (CLI11's message on standard error).
inline std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

} // namespace CommandLine
