#include <cmath>
#include <gtest/gtest.h>

#include "engine/render/PixelBlend.h"
#include "support/engine/render/RenderTestSupport.h"

namespace {

using Engine::Rgba8;
namespace Pixels = Engine::Pixels;

// "Over" with straight-alpha inputs and output, in floating point.
Rgba8 ReferenceOver(Rgba8 destination, Rgba8 straightSource) {
    const double sa = straightSource.a / 255.0;
    const double da = destination.a / 255.0;
    const double alpha = sa + da * (1.0 - sa);
    const auto channel = [&](int s, int d) {
        const double premultiplied = s / 255.0 * sa + d / 255.0 * da * (1.0 - sa);
        return static_cast<std::uint8_t>(std::lround(alpha > 0.0 ? premultiplied / alpha * 255.0 : 0.0));
    };
    return {channel(straightSource.r, destination.r), channel(straightSource.g, destination.g),
            channel(straightSource.b, destination.b), static_cast<std::uint8_t>(std::lround(alpha * 255.0))};
}

TEST(PixelBlend, OverMatchesTheExactFormulaOnOpaqueAndTransparentTargets) {
    // Steps that reach 0 and 255 for every channel and alpha; the packed arithmetic would show
    // a carry between channels as a large error in one of them.
    for (int sourceAlpha = 0; sourceAlpha <= 255; sourceAlpha += 15) {
        for (int value = 0; value <= 255; value += 51) {
            for (int destinationAlpha : {0, 60, 200, 255}) {
                const Rgba8 source{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(255 - value), 255,
                                   static_cast<std::uint8_t>(sourceAlpha)};
                const Rgba8 before{static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(value), 255,
                                   static_cast<std::uint8_t>(destinationAlpha)};
                Rgba8 blended = before;
                Pixels::BlendOver(blended, Pixels::Premultiply(source));
                const Rgba8 expected = sourceAlpha == 0 ? before : ReferenceOver(before, source);
                // Premultiplying to 8 bits costs precision when little alpha is left.
                const int tolerance = destinationAlpha + sourceAlpha < 100 ? 12 : 2;
                EXPECT_TRUE(RenderTests::Near(blended, expected, tolerance))
                    << "source " << RenderTests::Describe(source) << " over " << RenderTests::Describe(before);
            }
        }
    }
}

TEST(PixelBlend, BilinearKeepsUniformAreasExactAndBlendsBetweenPixels) {
    const Rgba8 a = Pixels::PremultipliedPixel({200, 100, 0, 255});
    const Rgba8 b = Pixels::PremultipliedPixel({0, 100, 200, 255});
    const Rgba8 picture[] = {a, a, b, b};
    struct Case {
        float U;
        Pixels::Premultiplied Expected;
    };
    // Two pixels of each colour: the first two sample centres are a, the last two b.
    const Case cases[] = {
        {0.0f, {200, 100, 0, 255}},   {0.125f, {200, 100, 0, 255}}, {0.375f, {200, 100, 0, 255}},
        {0.5f, {100, 100, 100, 255}}, {0.625f, {0, 100, 200, 255}}, {1.0f, {0, 100, 200, 255}},
    };
    for (const Case& c : cases) {
        const Pixels::Premultiplied sampled = Pixels::SampleBilinear(picture, 4, 1, c.U, 0.5f);
        EXPECT_NEAR(sampled.r, c.Expected.r, 1) << "u " << c.U;
        EXPECT_NEAR(sampled.g, c.Expected.g, 1) << "u " << c.U;
        EXPECT_NEAR(sampled.b, c.Expected.b, 1) << "u " << c.U;
        EXPECT_EQ(sampled.a, c.Expected.a) << "u " << c.U;
    }
    // A transparent neighbour fades the alpha but not the colour of what is left.
    const Rgba8 faded[] = {Pixels::PremultipliedPixel({255, 0, 0, 255}), Pixels::PremultipliedPixel({0, 0, 0, 0})};
    const Pixels::Premultiplied edge = Pixels::SampleBilinear(faded, 2, 1, 0.5f, 0.5f);
    EXPECT_NEAR(edge.a, 128, 1);
    EXPECT_NEAR(edge.r, edge.a, 1) << "premultiplied red stays pure red at the edge";
}

} // namespace
