/*
 * Sends pooled visitors to one building and clears them away afterwards. Set makes a pool for each
 * template and subscribes to the building; Update then takes a visitor from a random pool whenever
 * the interval has passed. Refused visitors and those the building hands back share one way out,
 * WalkOut.
 */
#include "worlddemo/BuildingFeeder.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Template.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "world/building/Building.h"

namespace WorldDemo {

BuildingFeeder::BuildingFeeder() = default;

BuildingFeeder::~BuildingFeeder() { Forget(); }

void BuildingFeeder::OnDestroy() { Forget(); }

bool BuildingFeeder::Set(Game::GameWorld::Buildable::Building& building, const std::vector<std::string>& templates,
                         Engine::Vector3 spawn, Engine::Vector3 exit, float interval) {
    Forget();
    if (templates.empty()) {
        return false;
    }
    for (const std::string& name : templates) {
        _pools.push_back(std::make_unique<Engine::ObjectPool>(Engine::Template::Load(name), GetNode()));
    }
    _spawn = spawn;
    _exit = exit;
    _interval = interval;
    // The first visitor comes at once.
    _waited = interval;
    _building = &building;
    building.VisitorLeft().Add<&BuildingFeeder::BuildingOnVisitorLeft>(this);
    return true;
}

void BuildingFeeder::Forget() {
    // A building that is already gone gives null and needs no unsubscribing. Resetting the
    // reference also makes Update idle and a repeated call harmless.
    if (auto* building = _building.Get()) {
        building->VisitorLeft().Remove<&BuildingFeeder::BuildingOnVisitorLeft>(this);
    }
    _building.Reset();
}

void BuildingFeeder::Update() {
    Game::GameWorld::Buildable::Building* building = _building.Get();
    if (building == nullptr) {
        return;
    }
    _waited += Engine::Time::DeltaTime();
    if (_waited < _interval) {
        return;
    }
    // However long the frame was, one visitor is sent and the count starts afresh.
    _waited = 0.0f;
    Engine::ObjectPool& pool =
        *_pools[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(_pools.size())))];
    auto& visitor = *pool.Take(_spawn, Engine::Quaternion::Identity()).GetComponent<Visitor>();
    // Counted before the building answers, so Sent minus Entered is the number it refused.
    ++_sent;
    if (building->TryAddVisitor(visitor)) {
        ++_entered;
    } else {
        WalkOut(visitor);
    }
}

void BuildingFeeder::BuildingOnVisitorLeft(Visitor& visitor) {
    // Counts only visitors the building hands back; refused ones reach WalkOut without passing
    // here.
    ++_left;
    WalkOut(visitor);
}

void BuildingFeeder::WalkOut(Visitor& visitor) {
    Visitor* walker = &visitor;
    // The visitor stays out of its pool until this callback runs.
    visitor.Movement()->Move(_exit, {*this, [walker] { walker->Destroy(); }});
}

} // namespace WorldDemo
