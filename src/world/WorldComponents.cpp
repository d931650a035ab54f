/*
 * Adds the component types of the store world to the registry the caller passes in, as one flat
 * list of Register calls. A check at the top makes a repeated call on the same registry do
 * nothing. The list only makes the types known; which objects exist and how they refer to each
 * other is set by the fields each type describes. A new component needs its header included above
 * and a line of its own below the check.
 */
#include "world/WorldComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "world/World.h"
#include "world/building/Building.h"
#include "world/common/EntityAppearing.h"
#include "world/computer/ComputerTable.h"
#include "world/flow/VisitorLoader.h"
#include "world/handlers/ComputerSelectionHandler.h"
#include "world/money/MoneyEntity.h"
#include "world/money/MoneyEntityCreator.h"
#include "world/money/MoneyStack.h"
#include "world/openable/EntityFillOpener.h"
#include "world/player/Player.h"
#include "world/player/PlayerAnimations.h"
#include "world/player/PlayerMovement.h"
#include "world/player/PlayerSelectableArea.h"
#include "world/player/PlayerSelectableGroup.h"
#include "world/player/PlayerStorage.h"
#include "world/player/PortableStorage.h"
#include "world/products/Product.h"
#include "world/products/ProductsCreator.h"
#include "world/rooms/ShopRoom.h"
#include "world/rooms/content/EmptyRoomContent.h"
#include "world/rooms/content/RoomContentEntity.h"
#include "world/rooms/content/StandardRoomContent.h"
#include "world/rooms/content/WaitAreaRoomContent.h"
#include "world/service/Cashier.h"
#include "world/service/CashierControl.h"
#include "world/service/CashierControlCollection.h"
#include "world/service/CashiersCreator.h"
#include "world/service/CheckoutCounter.h"
#include "world/service/QueueServicePoint.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"
#include "world/service/ServicePlaceTimerDisplay.h"
#include "world/service/SingleServicePoint.h"
#include "world/shelves/ProductPlace.h"
#include "world/shelves/ProductPlaceGroup.h"
#include "world/shelves/ProductsShelf.h"
#include "world/shelves/RequiredPrestigeDisplay.h"
#include "world/shelves/ShelfSelectableDisplay.h"
#include "world/shelves/ShelfSelectableDistanceCulling.h"
#include "world/shelves/TotalShelves.h"
#include "world/staff/StockClerk.h"
#include "world/staff/StockClerkControl.h"
#include "world/staff/StockClerkControlCollection.h"
#include "world/staff/StockClerkProductsLoader.h"
#include "world/staff/StockClerkProductsUnloader.h"
#include "world/staff/StockClerksCreator.h"
#include "world/storage/ProductsStorage.h"
#include "world/storage/ProductsStorageCollection.h"
#include "world/storage/ProductsStorageTimerDisplay.h"
#include "world/trash/TrashContainer.h"

namespace Game::GameWorld {

// The check asks the registry itself and keeps no flag of its own, so a second, separate registry
// still gets the full list.
void RegisterWorldComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<Player>()) != nullptr) {
        // Player has to stay registered by this function and nowhere earlier: a registry that
        // already knows it skips the whole list, and without it the check would no longer notice a
        // repeated call.
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<Player>();
    // Restores the saved visitors into the store's places.
    registry.Register<Game::Visitors::VisitorLoader>();
    // Selectable lies beside GameWorld under Game, so it is written out from there, while a name
    // such as Service is found inside GameWorld.
    registry.Register<Game::Selectable::PlayerSelectableArea>();
    registry.Register<Game::Selectable::PlayerSelectableGroup>();
    registry.Register<PlayerStorage>();
    registry.Register<PortableStorage>();
    registry.Register<PlayerMovement>();
    registry.Register<PlayerAnimations>();
    registry.Register<TrashContainer>();
    registry.Register<Product>();
    registry.Register<ProductsCreator>();
    registry.Register<ProductPlace>();
    registry.Register<ProductPlaceGroup>();
    registry.Register<ProductsShelf>();
    // World refers to one of these and its Init throws without it. The same holds for
    // ProductsStorageCollection and Building.
    registry.Register<TotalShelves>();
    registry.Register<ShelfSelectableDisplay>();
    registry.Register<ShelfSelectableDistanceCulling>();
    registry.Register<RequiredPrestigeDisplay>();
    registry.Register<ProductsStorage>();
    registry.Register<ProductsStorageCollection>();
    registry.Register<ProductsStorageTimerDisplay>();
    // Works without any field set, as it then scales its own node.
    registry.Register<EntityAppearing>();
    registry.Register<Openable::EntityFillOpener>();
    registry.Register<Service::ServiceGroup>();
    registry.Register<Service::ServicePlace>();
    registry.Register<Service::QueueServicePoint>();
    registry.Register<Service::SingleServicePoint>();
    registry.Register<Service::CheckoutCounter>();
    registry.Register<Service::ServicePlaceTimerDisplay>();
    registry.Register<Money::MoneyStack>();
    registry.Register<Money::MoneyEntity>();
    registry.Register<Money::MoneyEntityCreator>();
    registry.Register<Computer::ComputerTable>();
    registry.Register<Handlers::ComputerSelectionHandler>();
    // The leading :: picks the class from the global namespace, unlike the Service types around
    // it.
    registry.Register<::Cashier>();
    registry.Register<Service::CashiersCreator>();
    registry.Register<Service::CashierControl>();
    // The one part World can do without: its Init and DestroyParts skip it when the reference is
    // empty.
    registry.Register<Service::CashierControlCollection>();
    registry.Register<Clerks::StockClerk>();
    registry.Register<Clerks::StockClerksCreator>();
    registry.Register<Clerks::StockClerkControl>();
    registry.Register<Clerks::StockClerkProductsLoader>();
    registry.Register<Clerks::StockClerkProductsUnloader>();
    registry.Register<Clerks::StockClerkControlCollection>();
    // The place in this list says nothing about setup order. Building comes after World here, yet
    // it is World's Init that sets the building up, after the shelves and the racks.
    registry.Register<World>();
    registry.Register<Buildable::Building>();
    // Concrete classes are listed here. An interface such as IGeneralRoom has pure virtual
    // methods, so no object of it can be made, though a field may still refer to a component
    // through it.
    registry.Register<Rooms::ShopRoom>();
    registry.Register<Rooms::Content::StandardRoomContent>();
    registry.Register<Rooms::Content::WaitAreaRoomContent>();
    registry.Register<Rooms::Content::EmptyRoomContent>();
    registry.Register<Rooms::Content::RoomContentEntity>();
}

} // namespace Game::GameWorld
