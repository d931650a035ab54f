#include "engine/serialization/SceneFiles.h"

#include <filesystem>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/NodeReader.h"

namespace Engine {

void SceneFiles::Register(SceneManager& manager, int buildIndex, std::string name, std::string path) {
    manager.Register(buildIndex, std::move(name), [path = std::move(path)](Scene& scene) { Load(scene, path); });
}

void SceneFiles::Load(Scene& scene, const std::string& path) {
    const std::string file = FileOf(path);
    const DataValue document = NodeReader::ReadFile(file);
    NodeReader reader(ComponentRegistry::Shared());
    reader.ReadScene(scene, document, file);
}

std::string SceneFiles::FileOf(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) {
        return path;
    }
    return Resources::Root() + "/" + path;
}

} // namespace Engine
