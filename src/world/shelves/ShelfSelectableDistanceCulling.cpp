/*
 * Walks the shelves and shows or hides each open shelf's marking by its distance from the player.
 * Init applies the result at once, and Update repeats the check with fades on frames whose count
 * divides by FramePeriod. Nothing happens until Init has given it the shelves, nor after Destroy
 * has taken them away.
 */
#include "world/shelves/ShelfSelectableDistanceCulling.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"
#include "state/ShelfState.h"
#include "world/shelves/ProductsShelf.h"
#include "world/shelves/ShelfSelectableDisplay.h"
#include "world/shelves/TotalShelves.h"

namespace Game::GameWorld {

void ShelfSelectableDistanceCulling::Describe(Engine::Fields<ShelfSelectableDistanceCulling>& f) {
    f.Field("_player", &ShelfSelectableDistanceCulling::_player);
    f.Field("_targetDistance", &ShelfSelectableDistanceCulling::_targetDistance);
}

void ShelfSelectableDistanceCulling::Init(const TotalShelves& shelves) {
    _shelves = &shelves;
    Cull(true);
}

void ShelfSelectableDistanceCulling::Update() {
    if (Engine::Time::FrameCount() % FramePeriod == 0) {
        Cull(false);
    }
}

void ShelfSelectableDistanceCulling::Cull(bool atOnce) {
    const Engine::Node* player = _player.Get();
    if (_shelves == nullptr || player == nullptr) {
        return;
    }
    const Engine::Vector3 at = player->Position();
    for (const auto& entry : *_shelves) {
        ProductsShelf* shelf = entry.Get();
        // State may be read only after IsInit, so the order of these tests matters. A closed
        // shelf's marking is left as it is.
        if (shelf == nullptr || !shelf->IsInit() || !shelf->State().IsOpen()) {
            continue;
        }
        ShelfSelectableDisplay* display = shelf->SelectableDisplay();
        if (display == nullptr) {
            continue;
        }
        const Engine::Vector3 there = display->GetNode().Position();
        const float dx = there.x - at.x;
        const float dz = there.z - at.z;
        // Height is ignored and no root is taken, so the default 25 means a range of 5. An offset
        // of 3 and 4 gives 25 and is still near; 4 and 4 gives 32 and is far.
        const bool near = dx * dx + dz * dz <= _targetDistance;
        if (atOnce) {
            display->SetActive(near);
        } else if (near) {
            display->Show();
        } else {
            display->Hide();
        }
    }
}

} // namespace Game::GameWorld
