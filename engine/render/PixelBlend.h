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

// The colour seen through a straight-alpha tint (sprite × tint), still premultiplied.
constexpr Premultiplied Modulate(Premultiplied c, Rgba8 tint) {
    const int r = MultiplyBytes(c.r, tint.r);
    const int g = MultiplyBytes(c.g, tint.g);
    const int b = MultiplyBytes(c.b, tint.b);
    return {MultiplyBytes(r, tint.a), MultiplyBytes(g, tint.a), MultiplyBytes(b, tint.a), MultiplyBytes(c.a, tint.a)};
}

// Only `coverage` (0..255) of the colour: the edge of a glyph, for example.
constexpr Premultiplied Scale(Premultiplied c, int coverage) {
    return {MultiplyBytes(c.r, coverage), MultiplyBytes(c.g, coverage), MultiplyBytes(c.b, coverage),
            MultiplyBytes(c.a, coverage)};
}

// Draws `source` over the pixel (Porter-Duff "over"); the pixel keeps straight alpha.
inline void BlendOver(Rgba8& pixel, Premultiplied source) {
    if (source.a <= 0) {
        return;
    }
    const int inverse = 255 - source.a;
    if (pixel.a == 255 || inverse == 0) {
        // An opaque frame buffer, the usual case: no division.
        pixel.r = static_cast<std::uint8_t>(source.r + MultiplyBytes(pixel.r, inverse));
        pixel.g = static_cast<std::uint8_t>(source.g + MultiplyBytes(pixel.g, inverse));
        pixel.b = static_cast<std::uint8_t>(source.b + MultiplyBytes(pixel.b, inverse));
        pixel.a = static_cast<std::uint8_t>(source.a + MultiplyBytes(pixel.a, inverse));
        return;
    }
    const int destinationWeight = MultiplyBytes(pixel.a, inverse);
    const int alpha = source.a + destinationWeight;
    if (alpha <= 0) {
        return;
    }
    const auto channel = [&](int premultiplied, int straight) {
        const int value = ((premultiplied + MultiplyBytes(straight, destinationWeight)) * 255 + alpha / 2) / alpha;
        return static_cast<std::uint8_t>(std::min(value, 255));
    };
    pixel.r = channel(source.r, pixel.r);
    pixel.g = channel(source.g, pixel.g);
    pixel.b = channel(source.b, pixel.b);
    pixel.a = static_cast<std::uint8_t>(alpha);
}

// The picture at (u, v), u from its left edge (0) to its right (1), v from its top row (0) to
// its bottom (1), interpolated between the four nearest pixels (clamped at the edges) in
// premultiplied form so that transparent pixels leave no dark fringe.
inline Premultiplied SampleBilinear(const Bitmap& picture, float u, float v) {
    const int width = picture.Width();
    const int height = picture.Height();
    // 8 bits of fraction between pixel centres.
    const auto fixed = [](float coordinate, int size) {
        const float position = std::clamp(coordinate, 0.0f, 1.0f) * static_cast<float>(size) - 0.5f;
        return static_cast<int>(std::lround(position * 256.0f));
    };
    const int fx = fixed(u, width);
    const int fy = fixed(v, height);
    const int x0 = std::clamp(fx >> 8, 0, width - 1);
    const int y0 = std::clamp(fy >> 8, 0, height - 1);
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const int wx = fx < 0 ? 0 : fx & 255;
    const int wy = fy < 0 ? 0 : fy & 255;
    const Premultiplied p00 = Premultiply(picture.Pixel(x0, y0));
    const Premultiplied p10 = Premultiply(picture.Pixel(x1, y0));
    const Premultiplied p01 = Premultiply(picture.Pixel(x0, y1));
    const Premultiplied p11 = Premultiply(picture.Pixel(x1, y1));
    const auto mix = [&](int c00, int c10, int c01, int c11) {
        const int top = c00 * (256 - wx) + c10 * wx;
        const int bottom = c01 * (256 - wx) + c11 * wx;
        return (top * (256 - wy) + bottom * wy + (1 << 15)) >> 16;
    };
    return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
            mix(p00.a, p10.a, p01.a, p11.a)};
}

} // namespace Engine::Pixels
