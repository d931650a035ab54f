/*
 * Loads pictures by resource path on first request, premultiplies them for bilinear sampling and
 * answers later requests from a map, misses included.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/PixelBlend.h"
#include "engine/resources/Resources.h"

namespace Engine {

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

const SpritePicture* SpriteLibrary::Find(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    // Checked before the lookup, because the same path can name another file under a new root.
    if (_root != Resources::Root()) {
        _sprites.clear();
        _root = Resources::Root();
    }
    const auto found = _sprites.find(path);
    if (found != _sprites.end()) {
        return found->second.get();
    }
    const std::string name(path);
    std::unique_ptr<SpritePicture> picture;
    if (std::optional<Bitmap> loaded = Bitmap::LoadPicture(name); loaded && !loaded->IsEmpty()) {
        picture = std::make_unique<SpritePicture>();
        picture->Width = loaded->Width();
        picture->Height = loaded->Height();
        // Rows are copied as one contiguous block, which lets samplers step between rows by Width.
        picture->Premultiplied.assign(loaded->Data(), loaded->Data() + picture->Width * picture->Height);
        for (Rgba8& pixel : picture->Premultiplied) {
            pixel = Pixels::PremultipliedPixel(pixel);
        }
    } else {
        Log::Warning("Sprite '" + name + "' has no picture (looked for '" + Resources::PictureFileName(name) +
                     "'); it is drawn as a plain rectangle.");
    }
    // The map owns the picture through a pointer, so adding further sprites leaves the returned
    // address unchanged.
    return _sprites.emplace(name, std::move(picture)).first->second.get();
}

} // namespace Engine
