#include "world/WorldComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "world/computer/ComputerTable.h"
#include "world/handlers/ComputerSelectionHandler.h"
#include "world/money/MoneyEntity.h"
#include "world/money/MoneyEntityCreator.h"
#include "world/money/MoneyStack.h"
#include "world/openable/EntityFillOpener.h"
#include "world/player/Player.h"
#include "world/service/CheckoutCounter.h"
#include "world/service/QueueServicePoint.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"
#include "world/service/ServicePlaceTimerDisplay.h"
#include "world/service/SingleServicePoint.h"

namespace Game::GameWorld {

void RegisterWorldComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<Player>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<Player>();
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
}

} // namespace Game::GameWorld
