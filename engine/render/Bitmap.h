#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// One pixel of a Bitmap: 8 bits per channel, straight alpha.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;

    // Each channel clamped to [0, 1] and rounded to the nearest step.
    static Rgba8 FromColor(Color color);
};

// A frame buffer of our own: width × height RGBA8 pixels, row by row from the top left, four
// bytes per pixel in the order r, g, b, a. The world renderer draws into it, a user-interface
// renderer can draw on top of it, and the window backend uploads it to the screen.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba8 fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }

    // Changes the size; keeps the memory when it shrinks or keeps its size, so that a frame
    // buffer resized to the same size each frame allocates nothing. The content is undefined.
    void Resize(int width, int height);
    void Fill(Rgba8 color);

    Rgba8 Pixel(int x, int y) const { return _pixels[Index(x, y)]; }
    void SetPixel(int x, int y, Rgba8 color) { _pixels[Index(x, y)] = color; }
    // Ignores pixels outside the image.
    void SetPixelClipped(int x, int y, Rgba8 color) {
        if (x >= 0 && y >= 0 && x < _width && y < _height) {
            SetPixel(x, y, color);
        }
    }

    const Rgba8* Data() const { return _pixels.data(); }
    Rgba8* Data() { return _pixels.data(); }
    std::size_t ByteSize() const { return _pixels.size() * sizeof(Rgba8); }

    // Writes the image as a PNG file. Needs no window or video subsystem.
    // Throws InvalidOperationError when the image is empty or the file cannot be written.
    void SavePng(const std::string& path) const;
    // Reads a PNG (or any format the image library knows) into RGBA8 pixels.
    // Throws ArgumentError when the file cannot be read.
    static Bitmap LoadPng(const std::string& path);
    // The picture of a resource path ("Sprites/Coin" reads "<root>/Resources/Sprites/Coin.png",
    // see Resources::PictureFileName), or nothing when there is no such file or it is not a
    // picture the image library can read.
    static std::optional<Bitmap> LoadPicture(const std::string& resourcePath);

    bool operator==(const Bitmap& other) const {
        return _width == other._width && _height == other._height && _pixels == other._pixels;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
};

} // namespace Engine
