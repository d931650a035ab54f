/*
 * Loads a visitor scene, sends one visitor to a place in it, destroys a node while the visitor is
 * still walking or turning, and checks that the visitor comes to a stand without an error being
 * logged. One parameterized test body serves the whole table of cases. A row gives the scene, the
 * node that takes the visitor, the node to destroy, the phase to catch, and an Offer instantiation
 * as a plain function pointer, which hides the place's type from the body. The movement groups
 * tell whether a walk is running, and the enabled state of the rotation component tells whether a
 * turn is.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFiles.h"
#include "support/visitors/VisitorLevelTest.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/CircleGatheringPlace.h"
#include "visitors/interactable/gathering/EntryPointGroup.h"
#include "visitors/interactable/gathering/GatheringPoint.h"
#include "visitors/interactable/gathering/LimitedGatheringPlace.h"
#include "visitors/interactable/gathering/SquareGatheringPlace.h"
#include "visitors/interactable/inspection/InspectionPlace.h"
#include "visitors/interactable/inspection/RotateInspectionPoint.h"
#include "visitors/interactable/queueable/Queue.h"
#include "visitors/interactable/queueable/QueueGroup.h"
#include "visitors/interactable/rest/RestPlace.h"
#include "visitors/interactable/wait/WaitArea.h"
#include "visitors/interactable/wait/WaitPlace.h"

namespace {

using Game::Visitors::Common::RotationMovement;
using Game::Visitors::Common::Visitor;
namespace Places = NavigationTests::Places;

// Sends the visitor to the place as its holder would, initialising the place first when it
// is one that its owner initialises.
template <typename T>
bool Offer(Engine::Node& node, Visitor& visitor) {
    // A missing component is recorded as a failure and returned as false. The caller's ASSERT_TRUE
    // then ends the test before any walk begins; a function returning bool cannot use the fatal
    // assertions itself.
    T* place = node.GetComponent<T>();
    if (place == nullptr) {
        ADD_FAILURE() << "'" << node.Name() << "' lacks the place asked for";
        return false;
    }
    // Decided at compile time for each place type: a type without a callable Init() taking no
    // arguments skips the call and still compiles.
    if constexpr (requires { place->Init(); }) {
        place->Init();
    }
    // A type with AddVisitor takes this branch even if it has TryAddVisitor too. AddVisitor's
    // result is not looked at, so true here means only that the visitor was handed over.
    if constexpr (requires { place->AddVisitor(visitor); }) {
        place->AddVisitor(visitor);
        return true;
    } else {
        // Sits in the else of the constexpr test, so it is compiled only for types without
        // AddVisitor. A refusal by the place comes back as false and stops the test.
        return place->TryAddVisitor(visitor);
    }
}

// The moment of destruction: Walking means a fixed number of frames after the start, with the
// visitor still in a movement group; Turning means as soon as its rotation component is found
// enabled.
enum class DestroyedWhile { Walking, Turning };

// The table fills this struct by position, so the order of the fields must match the rows.
struct MidWalkCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* Name;
    // Under data/Scenes/Visitors/.
    const char* Scene;
    // The node whose place takes the visitor, and the node destroyed under it.
    const char* Target;
    // Often the same node as Target, but not in all rows. QueueOfAGroup destroys one row under a
    // group that stays, while the turning inspection point rows destroy the parent of the point
    // the visitor was sent to.
    const char* Destroyed;
    // Lets a row choose the place type through the Offer instantiation it names.
    bool (*Send)(Engine::Node& target, Visitor& visitor);
    DestroyedWhile When;
};

// Every kind of place a visitor walks to for someone; a turn is the second half of the walk
// for the places that face their visitors a given way.
const MidWalkCase MidWalkCases[] = {
    {"Queue", "Queues", "Checkout queue", "Checkout queue", Offer<Game::Interactable::Queueable::Queue>,
     DestroyedWhile::Walking},
    {"QueueTurning", "Queues", "Checkout queue", "Checkout queue", Offer<Game::Interactable::Queueable::Queue>,
     DestroyedWhile::Turning},
    {"QueueGroup", "Queues", "Checkout rows", "Checkout rows", Offer<Game::Interactable::Queueable::QueueGroup>,
     DestroyedWhile::Walking},
    {"QueueOfAGroup", "Queues", "Checkout rows", "Checkout rows/Row 1",
     Offer<Game::Interactable::Queueable::QueueGroup>, DestroyedWhile::Walking},
    {"WaitPlace", "Stays", "Wait place", "Wait place", Offer<Game::Interactable::Wait::WaitPlace>,
     DestroyedWhile::Walking},
    {"WaitArea", "Stays", "Wait area", "Wait area", Offer<Game::Interactable::Wait::WaitArea>, DestroyedWhile::Walking},
    {"WaitAreaTurning", "Stays", "Wait area", "Wait area", Offer<Game::Interactable::Wait::WaitArea>,
     DestroyedWhile::Turning},
    {"InspectionPlace", "Stays", "Inspection place", "Inspection place",
     Offer<Game::Interactable::Inspection::InspectionPlace>, DestroyedWhile::Walking},
    {"TurningInspectionPoint", "Stays", "Inspection place/Shelf 3 west", "Inspection place",
     Offer<Game::Interactable::Inspection::RotateInspectionPoint>, DestroyedWhile::Walking},
    {"TurningInspectionPointTurning", "Stays", "Inspection place/Shelf 3 west", "Inspection place",
     Offer<Game::Interactable::Inspection::RotateInspectionPoint>, DestroyedWhile::Turning},
    {"RestPlace", "Stays", "Rest place", "Rest place", Offer<Game::Interactable::Rest::RestPlace>,
     DestroyedWhile::Walking},
    {"GatheringPoint", "EntryPointGroup", "Seat approach", "Seat approach",
     Offer<Game::Interactable::Gathering::GatheringPoint>, DestroyedWhile::Walking},
    {"GatheringPointTurning", "EntryPointGroup", "Seat approach", "Seat approach",
     Offer<Game::Interactable::Gathering::GatheringPoint>, DestroyedWhile::Turning},
    {"EntryPointGroup", "EntryPointGroup", "Entrances", "Entrances",
     Offer<Game::Interactable::Gathering::EntryPointGroup>, DestroyedWhile::Walking},
    {"LimitedGatheringPlace", "CircleGathering", "Storage approach", "Storage approach",
     Offer<Game::Interactable::Gathering::LimitedGatheringPlace>, DestroyedWhile::Walking},
    {"CircleGatheringPlace", "CircleGathering", "Shelf approach", "Shelf approach",
     Offer<Game::Interactable::Gathering::CircleGatheringPlace>, DestroyedWhile::Walking},
    {"SquareGatheringPlace", "SquareGathering", "Entrance", "Entrance",
     Offer<Game::Interactable::Gathering::SquareGatheringPlace>, DestroyedWhile::Walking},
};

class PlaceDestroyedMidWalk : public VisitorTests::VisitorLevelTest, public ::testing::WithParamInterface<MidWalkCase> {
protected:
    // The visitor may be walking in either group, so both are asked. The visitor must have a
    // movement, since it is dereferenced here.
    bool IsRegistered(const Visitor& visitor) const {
        return Global->FirstGroup()->Contains(*visitor.Movement()) ||
               Global->SecondGroup()->Contains(*visitor.Movement());
    }
    // A visitor without a rotation component counts as not turning.
    static bool IsTurning(const Visitor& visitor) {
        const auto* rotation = visitor.GetNode().GetComponent<RotationMovement>();
        return rotation != nullptr && rotation->IsEnabled();
    }
};

// The visitor walks (or turns) on for a place that is gone: its arrival and its turn must
// not call into the freed place (AddressSanitizer reports it; a plain build may crash), and
// the visitor ends up standing.
TEST_P(PlaceDestroyedMidWalk, TheVisitorStopsWithoutCallingIntoThePlace) {
    const MidWalkCase& c = GetParam();
    // Created before the scene is loaded, so an error logged during loading fails the test as
    // well.
    Engine::LogCapture log;
    Engine::SceneFiles::Load(*Level, std::string(GROCER_DATA_DIR) + "/Scenes/Visitors/" + c.Scene + ".json");
    // A scene without a ticker is accepted and simply runs without one.
    if (auto* ticker = Level->FindFirst<Zelt::Time::Timer::TimerTicker>(true)) {
        ticker->SetActive(true);
    }
    Engine::Node* target = Level->Find(c.Target);
    Engine::Node* destroyed = Level->Find(c.Destroyed);
    ASSERT_NE(target, nullptr) << c.Target;
    ASSERT_NE(destroyed, nullptr) << c.Destroyed;
    // The visitor is read after the destruction, so it must not sit below the destroyed node.
    Visitor& visitor = AddVisitor("Walker", Places::StreetAtDoor);
    ASSERT_TRUE(c.Send(*target, visitor));

    // Eighteen frames must be enough to be under way but too few to arrive. The assertion guards
    // that: if a scene's distances or the walking speed change so that the walk is over by then,
    // the case fails here instead of testing nothing.
    if (c.When == DestroyedWhile::Walking) {
        Driver.StepFrames(18);
        ASSERT_TRUE(IsRegistered(visitor)) << "the visitor must still be on its way";
    } else {
        // Stops at the first sign of a turn, so the place is destroyed with the turn still going
        // on. The limit of 20 seconds keeps a visitor that never turns from hanging the test.
        ASSERT_TRUE(RunUntil([&] { return IsTurning(visitor); }, 20.0)) << "the visitor never turned";
    }
    // Neither node pointer may be used after this; the step that follows runs one frame with the
    // destruction requested.
    Engine::Destroy(*destroyed);
    Driver.Step();

    // Both conditions must hold at once: a visitor that has left its movement group may still be
    // turning.
    EXPECT_TRUE(RunUntil([&] { return !IsRegistered(visitor) && !IsTurning(visitor); }, 20.0))
        << "the visitor must come to a stand";
    // Catches a turn that starts late: the wait above can also end in a gap between the end of the
    // walk and the start of a turn.
    Driver.StepFrames(30);
    EXPECT_FALSE(IsTurning(visitor));
    for (const std::string& error : log.Errors()) {
        ADD_FAILURE() << "logged: " << error;
    }
}

// The generator returns the row's Name, so a failing case can be picked out by that name in a test
// filter.
INSTANTIATE_TEST_SUITE_P(EveryPlace, PlaceDestroyedMidWalk, ::testing::ValuesIn(MidWalkCases),
                         [](const ::testing::TestParamInfo<MidWalkCase>& testInfo) { return testInfo.param.Name; });

} // namespace
