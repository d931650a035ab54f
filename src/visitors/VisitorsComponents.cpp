#include "visitors/VisitorsComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "visitors/common/FullVisitorAnimation.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/SingleVisitorAnimation.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/common/VisitorsAnimatorHandler.h"
#include "visitors/flow/InterceptVisitorsForBuilding.h"
#include "visitors/flow/InterceptWayGroup.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/flow/VisitorSender.h"
#include "visitors/interactable/common/EmptyInteractionPlace.h"
#include "visitors/interactable/gathering/CircleGatheringPlace.h"
#include "visitors/interactable/gathering/EmptyGatheringPlace.h"
#include "visitors/interactable/gathering/EntryPointGroup.h"
#include "visitors/interactable/gathering/GatheringPoint.h"
#include "visitors/interactable/gathering/LimitedGatheringPlace.h"
#include "visitors/interactable/gathering/SquareGatheringPlace.h"
#include "visitors/interactable/inspection/InspectionPlace.h"
#include "visitors/interactable/inspection/InspectionPoint.h"
#include "visitors/interactable/inspection/RotateInspectionPoint.h"
#include "visitors/interactable/queueable/Queue.h"
#include "visitors/interactable/queueable/QueueGroup.h"
#include "visitors/interactable/queueable/QueuePoint.h"
#include "visitors/interactable/rest/RestPlace.h"
#include "visitors/interactable/rest/RestPoint.h"
#include "visitors/interactable/wait/WaitArea.h"
#include "visitors/interactable/wait/WaitPlace.h"
#include "visitors/interactable/wait/WaitPoint.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/AdvancedWayGroup.h"
#include "visitors/ways/CachedAdvancedWay.h"
#include "visitors/ways/CachedRandomWaySelector.h"
#include "visitors/ways/CachedStandartWay.h"
#include "visitors/ways/RandomWayGroup.h"
#include "visitors/ways/RandomWaySelector.h"
#include "visitors/ways/SinglePointWay.h"
#include "visitors/ways/StandartWay.h"
#include "visitors/ways/WayGroup.h"

namespace Game::Visitors {

void RegisterVisitorsComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<Common::Visitor>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<Common::Visitor>();
    registry.Register<Common::VisitorMovement>();
    registry.Register<Common::RotationMovement>();
    registry.Register<Common::GlobalVisitorMovement>();
    registry.Register<Common::GlobalVisitorMovementGroup>();
    registry.Register<Game::Interactable::Common::EmptyInteractionPlace>();
    registry.Register<Game::Interactable::Gathering::LimitedGatheringPlace>();
    registry.Register<Game::Interactable::Gathering::CircleGatheringPlace>();
    registry.Register<Game::Interactable::Gathering::SquareGatheringPlace>();
    registry.Register<Game::Interactable::Gathering::EmptyGatheringPlace>();
    registry.Register<Game::Interactable::Gathering::EntryPointGroup>();
    registry.Register<Game::Interactable::Gathering::GatheringPoint>();
    registry.Register<Game::Interactable::Inspection::InspectionPoint>();
    registry.Register<Game::Interactable::Inspection::RotateInspectionPoint>();
    registry.Register<Game::Interactable::Inspection::InspectionPlace>();
    registry.Register<Game::Interactable::Rest::RestPoint>();
    registry.Register<Game::Interactable::Rest::RestPlace>();
    registry.Register<Game::Interactable::Wait::WaitPoint>();
    registry.Register<Game::Interactable::Wait::WaitPlace>();
    registry.Register<Game::Interactable::Wait::WaitArea>();
    registry.Register<Game::Interactable::Queueable::QueuePoint>();
    registry.Register<Game::Interactable::Queueable::Queue>();
    registry.Register<Game::Interactable::Queueable::QueueGroup>();
    registry.Register<Common::FullVisitorAnimation>();
    registry.Register<Common::SingleVisitorAnimation>();
    registry.Register<Common::VisitorsAnimatorHandler>();
    registry.Register<Game::Ways::StandartWay>();
    registry.Register<Game::Ways::AdvancedWay>();
    registry.Register<Game::Ways::CachedStandartWay>();
    registry.Register<Game::Ways::CachedAdvancedWay>();
    registry.Register<Game::Ways::WayGroup>();
    registry.Register<Game::Ways::RandomWayGroup>();
    registry.Register<Game::Ways::RandomWaySelector>();
    registry.Register<Game::Ways::CachedRandomWaySelector>();
    registry.Register<Game::Ways::SinglePointWay>();
    registry.Register<Game::Ways::AdvancedWayGroup>();
    // The visitor flow: making and sending visitors, and the junctions that offer them to the store.
    registry.Register<VisitorCreator>();
    registry.Register<VisitorSender>();
    registry.Register<Game::Interceptable::InterceptWayGroup>();
    registry.Register<Game::Interceptable::InterceptVisitorsForBuilding>();
}

} // namespace Game::Visitors
