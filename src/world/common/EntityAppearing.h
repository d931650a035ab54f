#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld {

// Lets something newly opened grow from nothing to its full size.
class EntityAppearing : public Engine::Component {
public:
    static constexpr float Duration = 0.25f;

    // Designer-set fields: _target (this node without one).
    static void Describe(Engine::Fields<EntityAppearing>& f);

    void Appear();

private:
    Engine::WeakRef<Engine::Node> _target;
};

} // namespace Game::GameWorld
