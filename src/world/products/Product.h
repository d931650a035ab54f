#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class ProductState;
}

namespace Game::GameWorld {

// One product item in the world: on a shelf, in a carried stack, or flying into the trash. Items
// come from the products' pools and go back to them; none is ever destroyed by the game.
class Product : public Engine::Component {
public:
    static constexpr float DestroyDuration = 0.3f;

    // Designer-set fields: _id (the product id), _height (how much it adds to a stack).
    static void Describe(Engine::Fields<Product>& f);

    int Id() const { return _id; }
    float Height() const { return _height; }
    bool IsInit() const { return _state != nullptr; }
    // The product's live state; only once IsInit.
    Core::ProductState& State() const { return *_state; }

    void Init(Core::ProductState& state);
    // Stops its tweens and goes back to its pool at full size.
    void Destroy();
    // Shrinks to nothing, then Destroy.
    void DestroyWithAnimation();

private:
    int _id = 0;
    float _height = 0.2f;
    Core::ProductState* _state = nullptr;
};

} // namespace Game::GameWorld
