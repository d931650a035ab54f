#include "worlddemo/WorldDemoScene.h"

#include "core/GameComponents.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/SceneFiles.h"
#include "worlddemo/DemoShelfShopper.h"
#include "worlddemo/WorldStandIn.h"

namespace WorldDemo {

WorldStandIn& Load(Engine::Scene& scene, const std::string& path) {
    Zelt::RegisterGameComponents();
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
    if (registry.Find(Engine::ComponentTypeOf<WorldStandIn>()) == nullptr) {
        registry.Register<WorldStandIn>();
        registry.Register<DemoShelfShopper>();
    }
    Engine::SceneFiles::Load(scene, path);
    // A scene may place its own stand-in to say what its game starts with.
    WorldStandIn* standIn = scene.FindFirst<WorldStandIn>(true);
    if (standIn == nullptr) {
        standIn = &scene.CreateNode("World start").AddComponent<WorldStandIn>();
    }
    Game::Core::WorldStateData start = WorldStandIn::NewGame(StartMoney, {OpenShelf}, {HiredCashier});
    standIn->AddDesignerStart(start);
    // Errors name the file as the scene loader's own errors do.
    standIn->Build(Engine::SceneFiles::FileOf(path), start);
    return *standIn;
}

} // namespace WorldDemo
