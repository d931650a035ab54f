#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

const Bitmap* SpriteLibrary::Find(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    if (_root != Resources::Root()) {
        _sprites.clear();
        _root = Resources::Root();
    }
    const auto found = _sprites.find(path);
    if (found != _sprites.end()) {
        return found->second.get();
    }
    const std::string name(path);
    std::unique_ptr<Bitmap> picture;
    if (std::optional<Bitmap> loaded = Resources::LoadPicture(name)) {
        picture = std::make_unique<Bitmap>(std::move(*loaded));
    } else {
        Log::Warning("Sprite '" + name + "' has no picture (looked for '" + Resources::PictureFileName(name) +
                     "'); it is drawn as a plain rectangle.");
    }
    return _sprites.emplace(name, std::move(picture)).first->second.get();
}

} // namespace Engine
