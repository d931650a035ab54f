#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineForward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Game::GameWorld::Buildable {
class Building;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace WorldDemo {

// Stands in for the street's visitor flow in a world scene with a building: every interval a
// visitor of a random look appears at the street's spawn point and is offered to the building;
// one the building refuses, and every one it hands back, walks to the street's exit point and
// goes back to its pool there.
class BuildingFeeder final : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    BuildingFeeder();
    ~BuildingFeeder() override;

    // Follows the building from now on. False (and nothing followed) without visitor looks.
    bool Set(Game::GameWorld::Buildable::Building& building, const std::vector<std::string>& templates,
             Engine::Vector3 spawn, Engine::Vector3 exit, float interval);
    long long Sent() const { return _sent; }
    long long Entered() const { return _entered; }
    long long Left() const { return _left; }

    void Update() override;
    void OnDestroy() override;

private:
    void Forget();
    void BuildingOnVisitorLeft(Visitor& visitor);
    void WalkOut(Visitor& visitor);

    Engine::WeakRef<Game::GameWorld::Buildable::Building> _building;
    std::vector<std::unique_ptr<Engine::ObjectPool>> _pools;
    Engine::Vector3 _spawn;
    Engine::Vector3 _exit;
    float _interval = 2.0f;
    float _waited = 0.0f;
    long long _sent = 0;
    long long _entered = 0;
    long long _left = 0;
};

} // namespace WorldDemo
