#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld {

class TotalShelves;

// Fades out the floor markings of the open shelves far from the player and fades in those
// nearby. It looks every fifth frame: the player does not cross a marking's range faster.
class ShelfSelectableDistanceCulling : public Engine::Component {
public:
    static constexpr int FramePeriod = 5;

    // Designer-set fields: _player (the character's node), _targetDistance (compared with the
    // squared distance on the floor).
    static void Describe(Engine::Fields<ShelfSelectableDistanceCulling>& f);

    // Sets every marking at once. The shelves must outlive the culling.
    void Init(const TotalShelves& shelves);
    void Destroy() { _shelves = nullptr; }

    void Update() override;

private:
    void Cull(bool atOnce);

    Engine::WeakRef<Engine::Node> _player;
    float _targetDistance = 25.0f;
    const TotalShelves* _shelves = nullptr;
};

} // namespace Game::GameWorld
