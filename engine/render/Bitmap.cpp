/*
 * Stores an RGBA8 image in memory and moves it to and from image files through SDL surfaces.
 * Saving wraps the pixel array in a surface without copying; loading converts whatever the library
 * decoded to the same byte layout and copies it row by row. LoadPicture sits on top of LoadPng and
 * turns its exceptions into an empty result.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"

namespace Engine {

static_assert(sizeof(Rgba8) == 4, "Bitmap pixels are handed to the image library as packed bytes");

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the product within 0 to 255, so the cast cannot wrap. A channel of 0.5
    // gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

Rgba8 Rgba8::FromColor(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(int width, int height, Rgba8 fill) {
    Resize(width, height);
    Fill(fill);
}

void Bitmap::Resize(int width, int height) {
    // Tested before any member changes, so a rejected size leaves the image as it was.
    if (width < 0 || height < 0) {
        throw ArgumentError("An image cannot have a negative size.");
    }
    _width = width;
    _height = height;
    // Old pixels keep their place in the array, not their coordinates: going from width 4 to 8,
    // the pixel at (0, 1) has index 4 and turns up at (4, 0).
    _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void Bitmap::Fill(Rgba8 color) { std::fill(_pixels.begin(), _pixels.end(), color); }

void Bitmap::SavePng(const std::string& path) const {
    // Also true when just one side is zero, since the array then has no pixels.
    if (IsEmpty()) {
        throw InvalidOperationError("An empty image cannot be saved.");
    }
    // ABGR8888 on a little-endian machine is the byte order r, g, b, a: our layout. The
    // surface only borrows the pixels.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(_pixels.data()), _width, _height, 32,
                                                          _width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw InvalidOperationError(std::string("Cannot wrap the image for saving: ") + SDL_GetError());
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw InvalidOperationError("Cannot write the PNG file '" + path + "': " + IMG_GetError());
    }
}

Bitmap Bitmap::LoadPng(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        throw ArgumentError("Cannot read the image file '" + path + "': " + IMG_GetError());
    }
    // Files may decode to palette, RGB or other layouts; after this a pixel is four bytes in the
    // order of Rgba8.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw ArgumentError("Cannot convert the image file '" + path + "': " + SDL_GetError());
    }
    Bitmap image(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded, so the source steps by pitch while the bitmap steps by
        // width. Copying the whole block at once would skew a padded image.
        std::memcpy(image.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
                    source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

std::optional<Bitmap> Bitmap::LoadPicture(const std::string& resourcePath) {
    const std::string file = Resources::PictureFileName(resourcePath);
    std::error_code error;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    try {
        return LoadPng(file);
    } catch (const ArgumentError&) {
        return std::nullopt;
    }
}

} // namespace Engine
