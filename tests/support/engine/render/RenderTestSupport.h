#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/resources/Resources.h"
#include "support/TemporaryFolder.h"

namespace RenderTests {

inline std::string Describe(Engine::Rgba8 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
           std::to_string(p.a) + ")";
}

// Whether two pixels differ by at most `tolerance` in every channel.
inline ::testing::AssertionResult Near(Engine::Rgba8 actual, Engine::Rgba8 expected, int tolerance) {
    const auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel is " << Describe(actual) << ", expected " << Describe(expected)
                                         << " within " << tolerance;
}

// The smallest box around every pixel that is not `background`; Empty() when there is none.
struct InkBox {
    int Left = 0;
    int Top = 0;
    int Right = -1;  // inclusive
    int Bottom = -1; // inclusive
    int Count = 0;
    bool Empty() const { return Count == 0; }
};

inline InkBox FindInk(const Engine::Bitmap& image, Engine::Rgba8 background, int x0 = 0, int y0 = 0, int x1 = -1,
                      int y1 = -1) {
    if (x1 < 0) {
        x1 = image.Width();
    }
    if (y1 < 0) {
        y1 = image.Height();
    }
    InkBox box{x1, y1, -1, -1, 0};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (image.Pixel(x, y) != background) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x);
                box.Bottom = std::max(box.Bottom, y);
                ++box.Count;
            }
        }
    }
    return box;
}

inline int CountPixels(const Engine::Bitmap& image, Engine::Rgba8 color) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            count += image.Pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// A resource root in a temporary folder, in force while it lives, with a 4 × 4 picture
// "Sprites/Quadrants": red top left, green top right, blue bottom left, white bottom right,
// each a 2 × 2 block so that the centre of each quarter samples one colour exactly.
class FixtureResources {
public:
    static constexpr Engine::Rgba8 Red{255, 0, 0, 255};
    static constexpr Engine::Rgba8 Green{0, 255, 0, 255};
    static constexpr Engine::Rgba8 Blue{0, 0, 255, 255};
    static constexpr Engine::Rgba8 White{255, 255, 255, 255};

    FixtureResources() : _previous(Engine::Resources::Root()) {
        std::filesystem::create_directories(_folder / "Resources/Sprites");
        Engine::Bitmap quadrants(4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                quadrants.SetPixel(x, y, y < 2 ? (x < 2 ? Red : Green) : (x < 2 ? Blue : White));
            }
        }
        quadrants.SavePng((_folder / "Resources/Sprites/Quadrants.png").string());
        Engine::Resources::SetRoot(_folder.Path().string());
    }
    ~FixtureResources() { Engine::Resources::SetRoot(_previous); }
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    TestSupport::TemporaryFolder _folder{"grocer-render"};
    std::string _previous;
};

} // namespace RenderTests
