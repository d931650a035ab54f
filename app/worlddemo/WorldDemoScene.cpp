#include "worlddemo/WorldDemoScene.h"

#include "game/GameComponents.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFiles.h"
#include "worlddemo/WorldStandIn.h"

namespace WorldDemo {

WorldStandIn& Load(Engine::Scene& scene, const std::string& path) {
    Zelt::RegisterGameComponents();
    Engine::SceneFiles::Load(scene, path);
    auto& standIn = scene.CreateNode("World start").AddComponent<WorldStandIn>();
    // Errors name the file as the scene loader's own errors do.
    standIn.Build(Engine::SceneFiles::FileOf(path), WorldStandIn::NewGame(StartMoney, {OpenShelf}));
    return standIn;
}

} // namespace WorldDemo
