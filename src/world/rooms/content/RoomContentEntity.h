#pragma once

#include "common/IOpenable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Core {
class ShelfState;
}

namespace Game::Interactable::Common {
class InteractionPlace;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld {
class ProductsShelf;
}

namespace Game::GameWorld::Rooms::Content {

using Visitors::Common::Visitor;

// A shelf as the visitors on the sales floor see it: the interaction place where they stand,
// and the shelf they take products from when they are done standing there. Closed until its
// shelf opens, open for good afterwards.
//
// Init needs the shelf bound to its state (the shelves are set up before the rooms); the state
// must outlive the entity or its Destroy.
class RoomContentEntity : public Engine::Component, public virtual Zelt::Common::IOpenable {
public:
    // Designer-set fields: _id, _interactionPlace, _productsShelf.
    static void Describe(Engine::Fields<RoomContentEntity>& f);

    ~RoomContentEntity() override;

    int Id() const { return _id; }
    // (Named Get...: members called InteractionPlace or ProductsShelf would hide those types.)
    Interactable::Common::InteractionPlace* GetInteractionPlace() const { return _interactionPlace.Get(); }
    GameWorld::ProductsShelf* GetProductsShelf() const { return _productsShelf.Get(); }
    Engine::EventSource<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }
    // Raised after the visitor has taken what it takes here.
    Delegates::VisitorEventSource& VisitorLeft() { return _visitorLeft; }

    // Throws Engine::SceneFileError naming this node and the field when the interaction place
    // or the shelf is missing, or the shelf has no state (it is in no shelf list).
    void CheckData() const;
    void Init();
    // One product from the shelf's last busy place into the visitor's list; the product
    // shrinks away. False when the shelf is empty.
    bool TryPickUpProduct(Visitor& visitor);
    void Destroy();

    void OnDestroy() override { Destroy(); }

private:
    void SetIsOpen(bool isOpen);
    void InteractionPlaceOnVisitorLeft(Visitor& visitor);
    void ShelfStateOnOpenChanged(Core::ShelfState& shelf, bool isOpen);
    void StopWaitingForOpen();

    int _id = 0;
    Engine::WeakRef<Interactable::Common::InteractionPlace> _interactionPlace;
    Engine::WeakRef<GameWorld::ProductsShelf> _productsShelf;

    Engine::Event<bool> _openChanged;
    Delegates::VisitorLeft _visitorLeft;
    bool _isOpen = false;
    // What Init subscribed to, so that Destroy lets go of exactly that.
    Engine::WeakRef<Interactable::Common::InteractionPlace> _followedPlace;
    Core::ShelfState* _waitedShelf = nullptr;
};

} // namespace Game::GameWorld::Rooms::Content
