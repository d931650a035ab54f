#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Bitmap.h"

// The pixel arithmetic the software renderers share: premultiplied colours, "over" blending
// into a straight-alpha Bitmap, and bilinear sampling of pictures. Integer maths throughout,
// so that a frame gives the same bytes on every run.
namespace Engine::Pixels {

// A colour with its channels already multiplied by its alpha, each 0..255 (r, g, b <= a).
struct Premultiplied {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

// x × y / 255, rounded, for x and y in 0..255.
constexpr int MultiplyBytes(int x, int y) {
    const int product = x * y + 128;
    return (product + (product >> 8)) >> 8;
}

constexpr Premultiplied Premultiply(Rgba8 c) {
    return {MultiplyBytes(c.r, c.a), MultiplyBytes(c.g, c.a), MultiplyBytes(c.b, c.a), c.a};
}

// The colour seen through a tint (sprite × tint), both premultiplied: each channel times the
// tint's.
constexpr Premultiplied Modulate(Premultiplied c, Premultiplied tint) {
    return {MultiplyBytes(c.r, tint.r), MultiplyBytes(c.g, tint.g), MultiplyBytes(c.b, tint.b),
            MultiplyBytes(c.a, tint.a)};
}

// Only `coverage` (0..255) of the colour: the edge of a glyph, for example.
constexpr Premultiplied Scale(Premultiplied c, int coverage) {
    return {MultiplyBytes(c.r, coverage), MultiplyBytes(c.g, coverage), MultiplyBytes(c.b, coverage),
            MultiplyBytes(c.a, coverage)};
}

// x × y / 255 rounded in both 16-bit halves of `pair` at once (see LerpPair), x and y in 0..255.
inline std::uint32_t MultiplyPair(std::uint32_t pair, std::uint32_t factor) {
    const std::uint32_t product = pair * factor + 0x00800080u;
    return ((product + ((product >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Draws `source` over the pixel (Porter-Duff "over"); the pixel keeps straight alpha.
inline void BlendOver(Rgba8& pixel, Premultiplied source) {
    if (source.a <= 0) {
        return;
    }
    if (source.a >= 255) {
        pixel = {static_cast<std::uint8_t>(source.r), static_cast<std::uint8_t>(source.g),
                 static_cast<std::uint8_t>(source.b), 255};
        return;
    }
    const auto inverse = static_cast<std::uint32_t>(255 - source.a);
    if (pixel.a == 255) {
        // An opaque frame buffer, the usual case: no division, two channels per multiplication.
        const std::uint32_t redBlue =
            MultiplyPair(static_cast<std::uint32_t>(pixel.r) | static_cast<std::uint32_t>(pixel.b) << 16, inverse) +
            (static_cast<std::uint32_t>(source.r) | static_cast<std::uint32_t>(source.b) << 16);
        const std::uint32_t green =
            static_cast<std::uint32_t>(source.g + MultiplyBytes(pixel.g, static_cast<int>(inverse)));
        pixel.r = static_cast<std::uint8_t>(redBlue & 0xFFu);
        pixel.g = static_cast<std::uint8_t>(green);
        pixel.b = static_cast<std::uint8_t>(redBlue >> 16);
        return;
    }
    const int destinationWeight = MultiplyBytes(pixel.a, static_cast<int>(inverse));
    const int alpha = source.a + destinationWeight;
    const auto channel = [&](int premultiplied, int straight) {
        const int value = ((premultiplied + MultiplyBytes(straight, destinationWeight)) * 255 + alpha / 2) / alpha;
        return static_cast<std::uint8_t>(std::min(value, 255));
    };
    pixel.r = channel(source.r, pixel.r);
    pixel.g = channel(source.g, pixel.g);
    pixel.b = channel(source.b, pixel.b);
    pixel.a = static_cast<std::uint8_t>(alpha);
}

// Pictures are sampled with their colours already premultiplied (see SpriteLibrary), so
// that transparent pixels leave no dark fringe and sampling needs no multiplications per tap.
constexpr Rgba8 PremultipliedPixel(Rgba8 c) {
    return {static_cast<std::uint8_t>(MultiplyBytes(c.r, c.a)), static_cast<std::uint8_t>(MultiplyBytes(c.g, c.a)),
            static_cast<std::uint8_t>(MultiplyBytes(c.b, c.a)), c.a};
}

// Where one output pixel samples along one axis of a picture: between the pixels First and
// Second (clamped at the edges), Weight/256 of the way to Second.
struct Tap {
    int First = 0;
    int Second = 0;
    int Weight = 0;
};

// The tap at `coordinate` (0 is the picture's first edge, 1 its last) over `size` pixels.
inline Tap TapAt(float coordinate, int size) {
    const float position = std::clamp(coordinate, 0.0f, 1.0f) * static_cast<float>(size) - 0.5f;
    const int fixed = static_cast<int>(std::floor(position * 256.0f + 0.5f));
    if (fixed <= 0) {
        return {0, 0, 0};
    }
    const int first = std::min(fixed >> 8, size - 1);
    return {first, std::min(first + 1, size - 1), fixed & 255};
}

// Two channels of a pixel side by side in one word, 16 bits apart: red and blue, or green and
// alpha. Interpolating both at once halves the multiplications; the weights add up to 256, so
// a channel never carries into its neighbour.
inline std::uint32_t LerpPair(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    return ((from * (256u - weight) + to * weight + 0x00800080u) >> 8) & 0x00FF00FFu;
}

// Interpolates four premultiplied pixels: rows `upper` and `lower` at the column tap `x`, with
// `yWeight` the share of the lower row. Equal pixels give themselves exactly.
inline Premultiplied Bilinear(const Rgba8* upper, const Rgba8* lower, Tap x, int yWeight) {
    static_assert(sizeof(Rgba8) == sizeof(std::uint32_t));
    const auto word = [](const Rgba8& p) {
        return static_cast<std::uint32_t>(p.r) | static_cast<std::uint32_t>(p.g) << 8 |
               static_cast<std::uint32_t>(p.b) << 16 | static_cast<std::uint32_t>(p.a) << 24;
    };
    const std::uint32_t p00 = word(upper[x.First]);
    const std::uint32_t p10 = word(upper[x.Second]);
    const std::uint32_t p01 = word(lower[x.First]);
    const std::uint32_t p11 = word(lower[x.Second]);
    const auto wx = static_cast<std::uint32_t>(x.Weight);
    const auto wy = static_cast<std::uint32_t>(yWeight);
    constexpr std::uint32_t Mask = 0x00FF00FFu;
    const std::uint32_t redBlue =
        LerpPair(LerpPair(p00 & Mask, p10 & Mask, wx), LerpPair(p01 & Mask, p11 & Mask, wx), wy);
    const std::uint32_t greenAlpha = LerpPair(LerpPair((p00 >> 8) & Mask, (p10 >> 8) & Mask, wx),
                                              LerpPair((p01 >> 8) & Mask, (p11 >> 8) & Mask, wx), wy);
    return {static_cast<int>(redBlue & 0xFFu), static_cast<int>(greenAlpha & 0xFFu), static_cast<int>(redBlue >> 16),
            static_cast<int>(greenAlpha >> 16)};
}

// A premultiplied picture (width × height pixels, rows from the top) at (u, v): u from its left
// edge (0) to its right (1), v from its top (0) to its bottom (1).
inline Premultiplied SampleBilinear(const Rgba8* pixels, int width, int height, float u, float v) {
    const Tap x = TapAt(u, width);
    const Tap y = TapAt(v, height);
    const auto rowLength = static_cast<std::size_t>(width);
    return Bilinear(pixels + static_cast<std::size_t>(y.First) * rowLength,
                    pixels + static_cast<std::size_t>(y.Second) * rowLength, x, y.Weight);
}

} // namespace Engine::Pixels
