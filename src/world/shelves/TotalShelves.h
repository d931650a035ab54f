#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class ShelfState;
class ShelfStateCollection;
} // namespace Game::Core

namespace Game::GameWorld {

class ProductsShelf;
class ShelfSelectableDistanceCulling;

// Every shelf of the store in the order they are bought. The open ones and the first closed one
// are in view; the others wait hidden, so the player buys them one after the other.
class TotalShelves : public Engine::Component {
public:
    ~TotalShelves() override;

    // Designer-set fields: _shelves (in the order they are bought), _distanceCulling.
    static void Describe(Engine::Fields<TotalShelves>& f);

    // Binds every shelf to its state by id. A shelf whose id no shelf record has throws
    // Engine::SceneFileError (naming the shelf's node and "_id") before any shelf is touched.
    void Init();
    void Init(Core::ShelfStateCollection& states);
    void Destroy();

    int NextOpenShelfIndex() const { return _nextOpenShelfIndex; }
    int Count() const { return static_cast<int>(_shelves.size()); }
    ProductsShelf& At(int index) const { return *_shelves[static_cast<std::size_t>(index)].Get(); }
    auto begin() const { return _shelves.begin(); }
    auto end() const { return _shelves.end(); }

    // Whichever goes first, the shelves or their state, the shelves let go of it in time.
    void OnDestroy() override;

private:
    void Watch();
    void StopWatching();
    void WatchedOnOpenChanged(Core::ShelfState& shelf, bool isOpen);

    std::vector<Engine::WeakRef<ProductsShelf>> _shelves;
    Engine::WeakRef<ShelfSelectableDistanceCulling> _distanceCulling;
    int _nextOpenShelfIndex = 0;
    Core::ShelfState* _watched = nullptr;
};

} // namespace Game::GameWorld
