/*
 * Supplies a service group with visitors who carry products. Set must succeed before anything
 * happens: it builds the pools, keeps the product ids and subscribes to the group. Update then
 * fills a visitor's product list and offers the visitor to the group, whose VisitorLeft event
 * later brings it back to be walked out.
 */
#include "worlddemo/CheckoutFeeder.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Template.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "world/service/ServiceGroup.h"

namespace WorldDemo {

CheckoutFeeder::CheckoutFeeder() = default;

CheckoutFeeder::~CheckoutFeeder() { Forget(); }

void CheckoutFeeder::OnDestroy() { Forget(); }

void CheckoutFeeder::Forget() {
    // The flag is true only between Add and Remove, so the handler is removed at most once, and
    // only from a group that still exists.
    if (_isFollowing) {
        if (auto* group = _group.Get()) {
            group->VisitorLeft().Remove<&CheckoutFeeder::GroupOnVisitorLeft>(this);
        }
        _isFollowing = false;
    }
    _group.Reset();
}

bool CheckoutFeeder::Set(const std::vector<std::string>& templates, std::vector<int> productIds, Engine::Vector3 door,
                         float interval) {
    // Done before the checks below, so a call that returns false also ends any earlier following
    // and leaves Update idle.
    Forget();
    auto* group = GetNode().GetScene()->FindFirst<Game::GameWorld::Service::ServiceGroup>(true);
    if (group == nullptr || templates.empty() || productIds.empty()) {
        return false;
    }
    _pools.clear();
    for (const std::string& name : templates) {
        _pools.push_back(std::make_unique<Engine::ObjectPool>(Engine::Template::Load(name), GetNode()));
    }
    _productIds = std::move(productIds);
    _door = door;
    _interval = interval;
    _group = group;
    group->VisitorLeft().Add<&CheckoutFeeder::GroupOnVisitorLeft>(this);
    _isFollowing = true;
    return true;
}

std::size_t CheckoutFeeder::Walking() const {
    std::size_t walking = 0;
    for (const auto& pool : _pools) {
        // A pool with 5 instances of which 3 are available has 2 visitors out.
        walking += pool->InstanceCount() - pool->AvailableCount();
    }
    return walking;
}

void CheckoutFeeder::Update() {
    auto* group = _group.Get();
    if (group == nullptr || _pools.empty()) {
        return;
    }
    _waited += Engine::Time::DeltaTime();
    if (_waited < _interval) {
        return;
    }
    _waited = 0.0f;
    Engine::Random& random = Engine::Random::Shared();
    Engine::ObjectPool& pool = *_pools[static_cast<std::size_t>(random.Range(0, static_cast<int>(_pools.size())))];
    Visitor& visitor = *pool.Take(_door, Engine::Quaternion::Identity()).GetComponent<Visitor>();
    // The upper bound is left out, so this gives 1 or 2.
    const int count = random.Range(1, 3);
    for (int i = 0; i < count; ++i) {
        // Each draw is independent, so a visitor may carry the same product twice.
        visitor.Info().ProductsIds.push_back(
            _productIds[static_cast<std::size_t>(random.Range(0, static_cast<int>(_productIds.size())))]);
    }
    // Sent counts accepted visitors only. The products are added before this call so that the
    // group receives a visitor with its list complete.
    if (group->TryAddVisitor(visitor)) {
        ++_sent;
    } else {
        visitor.Destroy(); // every checkout is full or closed: back to the pool unseen
    }
}

void CheckoutFeeder::GroupOnVisitorLeft(Visitor& visitor) {
    ++_paid;
    // Out of the door and back to the pool once there.
    Visitor* walker = &visitor;
    visitor.Movement()->Move(_door, {visitor, [walker] { walker->Destroy(); }});
}

} // namespace WorldDemo
