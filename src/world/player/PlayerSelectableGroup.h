#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "world/player/PlayerSelectable.h"

namespace Game::Selectable {

class PlayerSelectableArea;

// Keeps the areas that together make up one object's place (a long counter with an area on
// each side); whoever owns the object listens to them.
class PlayerSelectableGroup : public PlayerSelectable {
public:
    const std::vector<Engine::WeakRef<PlayerSelectableArea>>& Areas() const { return _areas; }
    void SetAreas(std::vector<Engine::WeakRef<PlayerSelectableArea>> areas) { _areas = std::move(areas); }

    // Designer-set fields: _areas.
    static void Describe(Engine::Fields<PlayerSelectableGroup>& f);

private:
    std::vector<Engine::WeakRef<PlayerSelectableArea>> _areas;
};

} // namespace Game::Selectable
