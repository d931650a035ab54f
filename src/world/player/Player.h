#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld {

class PlayerStorage;

// The player's character. The areas of the store recognise the character by it and hand it to
// the shelf, rack or trash they belong to, which reach what it carries through Storage.
class Player : public Engine::Component {
public:
    // Designer-set fields: _storage.
    static void Describe(Engine::Fields<Player>& f);

    // The character's storage; a character without one carries nothing (nullptr).
    PlayerStorage* Storage() const { return _storage.Get(); }

private:
    Engine::WeakRef<PlayerStorage> _storage;
};

} // namespace Game::GameWorld
