#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld {
class TotalShelves;
}

namespace WorldDemo {

// Stands in for the visitors in a scene without them: every _interval seconds it takes one product
// off a random open shelf that has one, as a shopper would, so that the shelves keep emptying.
class DemoShelfShopper : public Engine::Component {
public:
    // Designer-set fields: _shelves, _interval (seconds).
    static void Describe(Engine::Fields<DemoShelfShopper>& f);

    void Update() override;

private:
    Engine::WeakRef<Game::GameWorld::TotalShelves> _shelves;
    float _interval = 2.0f;
    float _waited = 0.0f;
};

} // namespace WorldDemo
