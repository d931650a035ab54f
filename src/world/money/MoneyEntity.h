#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld::Money {

// One bundle of banknotes on a money stack, taken from the object pool and given back to it.
// Its body is what grows in and shrinks away; the root only carries the position.
class MoneyEntity : public Engine::Component {
public:
    static constexpr float ScaleTime = 0.2f;

    // Designer-set fields: _body.
    static void Describe(Engine::Fields<MoneyEntity>& f);

    // At full size at once.
    void Show();
    // Grows from nothing to full size over ScaleTime after `delay` seconds.
    void Appear(float delay);
    // Shrinks to nothing over ScaleTime after `delay` seconds, then goes back to its pool.
    void Disappear(float delay);
    // Back to its pool at once, whatever it was doing.
    void Despawn();

    // The node that is scaled: _body, or this node when the template left it unset.
    Engine::Node& Body() const;

private:
    Engine::Node* _body = nullptr;
};

} // namespace Game::GameWorld::Money
