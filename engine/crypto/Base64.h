#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Standard Base64: the "A-Z a-z 0-9 + /" alphabet, "=" padding, no line breaks.
// Decoding is strict, so a damaged text is never mistaken for a shorter valid one.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);

    // Nothing for any text that Encode could not have produced: a length that is not a multiple
    // of 4, a character outside the alphabet (white space and line breaks included), "=" anywhere
    // but in the last one or two places, or non-zero bits left over before the padding.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace Engine
