/*
 * Looks up the pixel rows of a character in three constant tables. Digits and letters are indexed
 * directly, while other characters go through a linear search of the symbols. The returned
 * reference points into those tables, so it stays valid while the program runs.
 */
#include "engine/render/detail/TinyFont.h"

namespace Engine {

namespace {

using Rows = std::array<std::uint8_t, 5>;

const Rows Digits[10] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

const Rows Letters[26] = {
    {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
    {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2}, {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7},
    {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2}, {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5},
    {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2}, {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5},
    {5, 5, 2, 2, 2}, {7, 1, 2, 4, 7},
};

struct Symbol {
    char Character;
    Rows Glyph;
};

// The '?' entry must stay last, since Glyph falls back to the final element.
const Symbol Symbols[] = {
    {' ', {0, 0, 0, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {',', {0, 0, 0, 2, 4}}, {':', {0, 2, 0, 2, 0}},
    {'-', {0, 0, 7, 0, 0}}, {'+', {0, 2, 7, 2, 0}}, {'/', {1, 1, 2, 4, 4}}, {'(', {2, 4, 4, 4, 2}},
    {')', {2, 1, 1, 1, 2}}, {'%', {5, 1, 2, 4, 5}}, {'!', {2, 2, 2, 0, 2}}, {'=', {0, 7, 0, 7, 0}},
    {'_', {0, 0, 0, 0, 7}}, {'?', {6, 1, 2, 0, 2}},
};

} // namespace

const std::array<std::uint8_t, 5>& TinyFont::Glyph(char c) {
    if (c >= '0' && c <= '9') {
        return Digits[c - '0'];
    }
    // Folding has to come before the upper-case test: 'g' becomes 'G' and then picks index 6.
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z') {
        return Letters[c - 'A'];
    }
    for (const Symbol& symbol : Symbols) {
        if (symbol.Character == c) {
            return symbol.Glyph;
        }
    }
    // Bytes outside ASCII end here as well, so a multi-byte UTF-8 character yields one '?' for
    // each byte.
    return Symbols[std::size(Symbols) - 1].Glyph;
}

} // namespace Engine
