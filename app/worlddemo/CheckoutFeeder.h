#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineForward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::GameWorld::Service {
class ServiceGroup;
}

namespace WorldDemo {

// Stands in for the store's visitor flow at the checkouts, so that a world scene shows them at
// work: every interval a visitor of a random look, carrying one or two of the given products,
// comes in at the door and is offered to the scene's service group; one that no checkout takes
// goes back to its pool unseen. Visitors the group hands back (they have paid) walk out of the
// door and go back to their pool there.
//
// The group may go before the feeder (a scene is torn down in the order its nodes were made): it
// is watched through a WeakRef and left alone once gone. The walk out calls into the visitor
// only, never into the feeder.
class CheckoutFeeder final : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    CheckoutFeeder();
    ~CheckoutFeeder() override;

    // Makes a pool for each visitor template (names under data/Templates/), and follows the
    // scene's first service group. False, with nothing followed, when the scene has no group or
    // no template or product is given.
    bool Set(const std::vector<std::string>& templates, std::vector<int> productIds, Engine::Vector3 door,
             float interval);

    long long Sent() const { return _sent; }
    long long Paid() const { return _paid; }
    // The visitors out of their pools now: queueing, being served or walking out.
    std::size_t Walking() const;

    void Update() override;
    void OnDestroy() override;

private:
    void GroupOnVisitorLeft(Visitor& visitor);
    void Forget();

    std::vector<std::unique_ptr<Engine::ObjectPool>> _pools;
    std::vector<int> _productIds;
    Engine::WeakRef<Game::GameWorld::Service::ServiceGroup> _group;
    bool _isFollowing = false;
    Engine::Vector3 _door;
    float _interval = 3.0f;
    float _waited = 0.0f;
    long long _sent = 0;
    long long _paid = 0;
};

} // namespace WorldDemo
