#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

// A sprite's picture as the renderers sample it: width × height pixels, rows from the top,
// with each colour already multiplied by its alpha (so scaled edges keep their colour).
struct SpritePicture {
    int Width = 0;
    int Height = 0;
    std::vector<Rgba8> Premultiplied;

    Rgba8 At(int x, int y) const {
        return Premultiplied[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                             static_cast<std::size_t>(x)];
    }
};

// The pictures sprites name, loaded by resource path ("Sprites/Coin" is
// data/Resources/Sprites/Coin.png, see Bitmap::LoadPicture) on first use and kept.
//
// A sprite without a picture (none drawn yet, or a misspelt name) gives nullptr, and renderers
// draw it as a plain rectangle in its tint; the first request logs one warning naming the
// path and the file looked for, later requests stay quiet.
//
// When the resource root changes (tests point it at fixtures) the cache starts afresh.
// Main thread only.
class SpriteLibrary {
public:
    SpriteLibrary() = default;
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The library the renderers use unless given another.
    static SpriteLibrary& Shared();

    // The picture, or nullptr for an empty name or a sprite without a picture. The pointer
    // stays valid until Clear, a change of resource root, or the library's end.
    const SpritePicture* Find(std::string_view path);

    std::size_t Cached() const { return _sprites.size(); }
    void Clear() { _sprites.clear(); }

private:
    // A missing picture is kept as an empty pointer, so that it is looked for (and warned
    // about) once.
    std::map<std::string, std::unique_ptr<SpritePicture>, std::less<>> _sprites;
    std::string _root;
};

} // namespace Engine
