/*
 * Turns a scene path into a file name and has a NodeReader build that file's nodes into a scene.
 * Register only stores a builder that calls Load, so the path is resolved and the file read each
 * time the builder runs.
 */
#include "engine/serialization/SceneFiles.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/NodeReader.h"
#include "engine/serialization/SceneFileError.h"

namespace Engine {

void SceneFiles::Register(SceneManager& manager, int buildIndex, std::string name, std::string path) {
    // The builder owns its copy of the path, because it runs after this call has returned.
    manager.Register(buildIndex, std::move(name), [path = std::move(path)](Scene& scene) { Load(scene, path); });
}

namespace {

bool IsFile(const std::string& file) {
    std::error_code error;
    // With an error_code a failed query gives false instead of throwing, so a path that cannot be
    // examined counts as no file.
    return std::filesystem::is_regular_file(file, error);
}

std::string InDataFolder(const std::string& path) { return Resources::Root() + "/" + path; }

std::string FromCurrentFolder(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

} // namespace

void SceneFiles::Load(Scene& scene, const std::string& path) {
    const std::string file = FileOf(path);
    // FileOf returns a name even when nothing exists there, so this check has to come before the
    // read.
    if (!IsFile(file)) {
        // Name the path as it was given and every place it was looked for.
        throw SceneFileError({path, {}, {}, {}}, std::filesystem::path(path).is_absolute()
                                                     ? "no such scene file"
                                                     : "no such scene file (looked for " + InDataFolder(path) +
                                                           " in the data folder and for " + FromCurrentFolder(path) +
                                                           ")");
    }
    const DataValue document = NodeReader::ReadFile(file);
    NodeReader reader(ComponentRegistry::Shared());
    reader.ReadScene(scene, document, file);
}

std::string SceneFiles::FileOf(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) {
        return path;
    }
    const std::string inData = InDataFolder(path);
    // The data folder wins when both places hold the file; the current folder is used only when it
    // alone has it.
    if (!IsFile(inData) && IsFile(path)) {
        return FromCurrentFolder(path);
    }
    return inData;
}

} // namespace Engine
