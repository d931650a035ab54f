#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace VisitorsDemo {

// Stands in for the store's visitor flow, so that the places of a scene can be watched: every
// interval it sends a new visitor from the street door to the next place that takes one (queues,
// rest, inspection and wait places, wait areas), serves the heads of the queues and takes the
// longest-waiting visitor of each wait place now and then, and sends everyone a place hands back
// home to the pool.
//
// The places may go before the feeder (a scene is torn down in the order its nodes were made,
// and the feeder comes last): each is watched through a WeakRef, and a place that is gone is
// neither fed nor unsubscribed from.
class PlaceFeeder final : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;
    using Source = std::function<Visitor&(Engine::Vector3 position)>;

    // Where the new visitors come from: a street in front of the test level's door.
    static constexpr Engine::Vector3 Door{0.0f, 0.0f, -12.0f};

    ~PlaceFeeder() override;

    // Finds the places of the scene; false when it has none.
    bool Set(Source source, float sendInterval, float serveInterval);
    long long Sent() const { return _sent; }
    long long Served() const { return _served; }

    void Update() override;
    void OnDestroy() override;

private:
    struct Place {
        Engine::WeakRef<Engine::Component> Owner;
        std::function<bool(Visitor&)> Add;
        std::function<bool()> Serve;
        std::function<void()> Unsubscribe;
    };

    // Stops listening to the places still there and forgets them all.
    void Forget();

    void PlaceOnVisitorLeft(Visitor& visitor);
    void GoHome(Visitor& visitor);

    Source _source;
    std::vector<Place> _places;
    float _sendInterval = 1.0f;
    float _serveInterval = 2.5f;
    float _sinceSent = 0.0f;
    float _sinceServed = 0.0f;
    std::size_t _next = 0;
    long long _sent = 0;
    long long _served = 0;
};

} // namespace VisitorsDemo
