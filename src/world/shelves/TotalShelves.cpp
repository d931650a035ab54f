/*
 * Binds the shelves to their states and reveals them one after the other. _nextOpenShelfIndex
 * marks the first closed shelf, or equals Count when all are open, and only that shelf's state is
 * watched. When it opens, the index moves on, the next shelf comes into view and the watch moves
 * with it. Destroy undoes the bindings.
 */
#include "world/shelves/TotalShelves.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "state/BusinessState.h"
#include "state/ShelfState.h"
#include "state/ShelfStateCollection.h"
#include "world/WorldDataError.h"
#include "world/shelves/ProductsShelf.h"
#include "world/shelves/ShelfSelectableDistanceCulling.h"

namespace Game::GameWorld {

TotalShelves::~TotalShelves() { StopWatching(); }

void TotalShelves::Describe(Engine::Fields<TotalShelves>& f) {
    f.Field("_shelves", &TotalShelves::_shelves);
    f.Field("_distanceCulling", &TotalShelves::_distanceCulling);
}

void TotalShelves::Init() { Init(Core::BusinessState::Instance()->Shelves()); }

void TotalShelves::Init(Core::ShelfStateCollection& states) {
    // All entries are checked before the first one is bound, which is why the loop after this one
    // can dereference the shelf and its record without tests.
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        const ProductsShelf* shelf = _shelves[i].Get();
        if (shelf == nullptr) {
            throw WorldDataError(*this, "_shelves", "entry " + std::to_string(i) + " is empty");
        }
        if (states.GetItem(shelf->Id()) == nullptr) {
            throw WorldDataError(*shelf, "_id", "no shelf record has the id " + std::to_string(shelf->Id()));
        }
    }
    for (const auto& shelf : _shelves) {
        shelf->Init(*states.GetItem(shelf->Id()));
    }
    _nextOpenShelfIndex = 0;
    while (_nextOpenShelfIndex < Count() && At(_nextOpenShelfIndex).State().IsOpen()) {
        ++_nextOpenShelfIndex;
    }
    for (int i = 0; i < Count(); ++i) {
        // With five shelves and the first two open, the index is 2: shelves 0 to 2 are active, 3
        // and 4 hidden. With all open the index is 5 and all are active.
        At(i).GetNode().SetActive(i <= _nextOpenShelfIndex);
    }
    Watch();
    // Culling comes last because it looks at once and skips shelves that are not yet bound.
    if (auto* culling = _distanceCulling.Get()) {
        culling->Init(*this);
    }
}

void TotalShelves::OnDestroy() { Destroy(); }

void TotalShelves::Destroy() {
    StopWatching();
    if (auto* culling = _distanceCulling.Get()) {
        culling->Destroy();
    }
    for (const auto& shelf : _shelves) {
        if (ProductsShelf* s = shelf.Get()) {
            s->Destroy();
        }
    }
}

void TotalShelves::Watch() {
    StopWatching();
    // When all shelves are open there is nothing left to watch.
    if (_nextOpenShelfIndex < Count()) {
        _watched = &At(_nextOpenShelfIndex).State();
        _watched->OpenChanged().Add<&TotalShelves::WatchedOnOpenChanged>(this);
    }
}

void TotalShelves::StopWatching() {
    if (_watched != nullptr) {
        _watched->OpenChanged().Remove<&TotalShelves::WatchedOnOpenChanged>(this);
        _watched = nullptr;
    }
}

void TotalShelves::WatchedOnOpenChanged(Core::ShelfState&, bool isOpen) {
    if (!isOpen) {
        return;
    }
    StopWatching();
    // Shelves further on may have been opened already (they never are in play, but a save may
    // say so): move past every open one.
    do {
        // If shelf 2 opens and 3 is open already, 3 is shown and passed, then 4 is shown and,
        // being closed, becomes the watched one.
        ++_nextOpenShelfIndex;
        if (_nextOpenShelfIndex < Count()) {
            At(_nextOpenShelfIndex).GetNode().SetActive(true);
        }
    } while (_nextOpenShelfIndex < Count() && At(_nextOpenShelfIndex).State().IsOpen());
    Watch();
}

} // namespace Game::GameWorld
