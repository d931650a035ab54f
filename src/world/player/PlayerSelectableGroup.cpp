/*
 * Registers the designer-set list of weak area references; the selection flag stays in the base
 * class.
 */
#include "world/player/PlayerSelectableGroup.h"

#include "engine/serialization/Fields.h"
#include "world/player/PlayerSelectableArea.h"

namespace Game::Selectable {

void PlayerSelectableGroup::Describe(Engine::Fields<PlayerSelectableGroup>& f) {
    f.Field("_areas", &PlayerSelectableGroup::_areas);
}

} // namespace Game::Selectable
