/*
 * Turns bytes into Base64 text and back. Encode packs three bytes into a 24-bit group and cuts it
 * into four 6-bit indexes into Alphabet; Decode does the reverse through DecodeTable, which is
 * derived from the same Alphabet at compile time. Both treat the last, incomplete group apart from
 * the full ones, and Decode returns nothing as soon as one check fails.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace Engine {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::int8_t NotInAlphabet = -1;

// Inverts Alphabet: the entry for 'A' becomes 0 and the one for '/' 63. All 256 byte values have
// an entry, so any character can be looked up without a range check.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> DecodeTable = MakeDecodeTable();

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes of "Man", 0x4D 0x61 0x6E, form 0x4D616E, which splits into 19, 22, 5 and 46:
        // "TWFu".
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | std::uint32_t{bytes[i + 2]};
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += Alphabet[(group >> 6) & 0x3F];
        text += Alphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second ending in four zero bits: 0x4D gives 19 and 16, so
    // "TQ==".
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += "==";
    } else if (rest == 2) {
        // Two bytes fill three characters, the last ending in two zero bits: 0x4D 0x61 gives
        // "TWE=".
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += Alphabet[(group >> 6) & 0x3F];
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // The length is a non-zero multiple of 4 here, so the place before the last exists.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }

    std::vector<std::uint8_t> bytes;
    // Exact size: "TQ==" gives 4 / 4 * 3 - 2 = 1. Padding is 0 for an empty text, so the
    // subtraction can't wrap below zero.
    bytes.reserve(text.size() / 4 * 3 - padding);
    const std::size_t dataLength = text.size() - padding;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < dataLength; ++i) {
        // "=" is outside the table too, so padding before the last two places is refused here.
        const std::int8_t value = DecodeTable[static_cast<unsigned char>(text[i])];
        if (value == NotInAlphabet) {
            return std::nullopt;
        }
        group = (group << 6) | static_cast<std::uint32_t>(value);
        // Four characters make 24 bits, written highest byte first; the casts drop the bits above
        // each byte.
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }

    // The last group: 2 characters carry one byte and 4 spare bits, 3 carry two bytes and 2 spare
    // bits. Spare bits must be zero, otherwise two texts would decode to the same bytes.
    if (padding == 2) {
        // "TQ==" leaves 0x4D0, whose low four bits are zero, and yields 0x4D. "TR==" leaves 0x4D1
        // and is refused.
        if ((group & 0x0F) != 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        if ((group & 0x03) != 0) {
            return std::nullopt;
        }
        // "TWE=" leaves the 18 bits 0x13584: shifted by 10 they give 0x4D, and by 2, cut to a
        // byte, 0x61.
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

} // namespace Engine
