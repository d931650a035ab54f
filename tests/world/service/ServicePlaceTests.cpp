/*
 * Covers the rules of a checkout beyond the plain visit, and the refusal of faulty scene data. The
 * first group drives the counter, queue point and service group by hand to show when the service
 * timer runs, when the queue is full and who pays. The second writes an altered copy of the
 * checkout scene to a temporary folder, loads it, and expects an error that points at the exact
 * field while the saved state stays untouched.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "engine/core/Errors.h"
#include "engine/serialization/SceneFileError.h"
#include "state/ServicePlaceState.h"
#include "support/TemporaryFolder.h"
#include "support/world/service/CheckoutScene.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/gathering/common/GatheringPlace.h"
#include "world/money/MoneyStack.h"
#include "world/service/CheckoutCounter.h"
#include "world/service/QueueServicePoint.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"

namespace CheckoutTests {
namespace {

using Game::GameWorld::Service::CheckoutCounter;
using Game::GameWorld::Service::QueueServicePoint;
using Game::Visitors::Common::Visitor;

class ServiceRules : public CheckoutScene {
protected:
    QueueServicePoint& Point() { return Get<QueueServicePoint>("Checkouts/Checkout 1/Service point"); }
    CheckoutCounter& Counter() { return Get<CheckoutCounter>("Checkouts/Checkout 1/Counter"); }
    // Brings one visitor to the queue head, buying product 2, which pays 6. It uses EXPECT because
    // the fatal ASSERT macros cannot be used in a function that returns a value.
    Visitor& QueueOne() {
        Visitor& visitor = SpawnVisitor({-4.0f, 0.0f, 6.0f}, {2});
        EXPECT_TRUE(group->TryAddVisitor(visitor));
        EXPECT_TRUE(RunUntil([&] { return Point().IsReached(); }, 20.0)) << "the visitor must reach the head";
        return visitor;
    }
};

TEST_F(ServiceRules, SteppingOffTheCounterStopsTheServiceAndComingBackRestartsItInFull) {
    LoadAndInit(OpenPlace());
    QueueOne();
    MovePlayerTo("Checkouts/Checkout 1/Counter/Player area");
    Run(3.0);
    ASSERT_TRUE(PlaceState().Timer().IsActive());
    MovePlayerAway();
    Run(0.1);
    EXPECT_FALSE(PlaceState().Timer().IsActive()) << "leaving the counter stops the service";
    MovePlayerTo("Checkouts/Checkout 1/Counter/Player area");
    // With the earlier 3 s this makes 6.5 s at the counter, so a service that resumed would have
    // paid by now. The next 0.6 s bring the new service to 4.1 s, just past its end.
    Run(3.5);
    EXPECT_EQ(PlaceState().MoneyStack().Value(), 0.0) << "coming back starts the 4 s again";
    Run(0.6);
    EXPECT_DOUBLE_EQ(PlaceState().MoneyStack().Value(), 6.0);
}

TEST_F(ServiceRules, AnAlwaysSelectedCounterServesWithoutThePlayerUntilItIsTurnedOff) {
    LoadAndInit(OpenPlace());
    Counter().SetAlwaysSelected(true);
    QueueOne();
    EXPECT_TRUE(PlaceState().Timer().IsActive()) << "a cashier's counter serves whoever reaches the head";
    Run(1.0);
    Counter().SetAlwaysSelected(false);
    EXPECT_FALSE(PlaceState().Timer().IsActive()) << "turned off with nobody there, the service stops";
    MovePlayerTo("Checkouts/Checkout 1/Counter/Player area");
    Run(0.1);
    // The player is already in the area when the flag goes on and off, so the counter must fall
    // back on that presence without a new entry.
    Counter().SetAlwaysSelected(true);
    Counter().SetAlwaysSelected(false);
    EXPECT_TRUE(Counter().IsSelected()) << "turned off, the counter takes the player's presence";
}

TEST_F(ServiceRules, AFullQueueMakesTheGroupBusyAndItRefusesVisitors) {
    LoadAndInit(OpenPlace());
    // Four visitors fill the queue; they are spawned 0.7 apart, at x from -4.0 to -1.9, so that
    // they do not start on one spot.
    for (int i = 0; i < 4; ++i) {
        Visitor& visitor = SpawnVisitor({-4.0f + 0.7f * static_cast<float>(i), 0.0f, 6.0f}, {1});
        ASSERT_TRUE(group->TryAddVisitor(visitor)) << "visitor " << i;
    }
    EXPECT_EQ(group->GetFreePlacesCount(), 0);
    EXPECT_TRUE(group->IsBusy());
    Visitor& extra = SpawnVisitor({2.0f, 0.0f, 6.0f}, {1});
    EXPECT_FALSE(group->TryAddVisitor(extra)) << "a busy group refuses";
}

TEST_F(ServiceRules, AVisitorThatFindsNoRoomInTheQueuePaysAllTheSame) {
    LoadAndInit(OpenPlace());
    std::vector<Visitor*> queued;
    for (int i = 0; i < 4; ++i) {
        Visitor& visitor = SpawnVisitor({-4.0f + 0.7f * static_cast<float>(i), 0.0f, 6.0f}, {1});
        ASSERT_TRUE(Point().TryLoadVisitor(visitor));
    }
    Visitor& late = SpawnVisitor({-2.5f, 0.0f, 5.5f}, {2, 2});
    std::vector<const Visitor*> left;
    const Engine::EventHandle handle = group->VisitorLeft().Add([&left](Visitor& v) { left.push_back(&v); });
    // The late visitor is put straight into the approach area, as a busy group would turn it away
    // before it could find the queue full.
    Get<Game::Interactable::Gathering::Common::GatheringPlace>("Checkouts/Checkout 1/Approach").TryAddVisitor(late);
    ASSERT_TRUE(RunUntil([&] { return !left.empty(); }, 10.0));
    EXPECT_EQ(left.front(), &late);
    // Two of product 2 make 6 + 6 = 12. Nobody is at the counter, so the four in the queue add
    // nothing to the sum.
    EXPECT_DOUBLE_EQ(PlaceState().MoneyStack().Value(), 12.0);
    group->VisitorLeft().Remove(handle);
}

TEST_F(ServiceRules, TheQueuePointGivesUpNoVisitorFromTheMiddle) {
    LoadAndInit(OpenPlace());
    Visitor* visitor = nullptr;
    EXPECT_THROW(Point().TryGetVisitor(visitor), Engine::NotImplementedError);
}

// One fault: the text to look for in the scene, its replacement, and the node path and field the
// error must name.
struct FaultCase {
    const char* Name;
    const char* From;
    const char* To;
    const char* Node;
    const char* Field;
};

class FaultyCheckoutData : public CheckoutScene, public ::testing::WithParamInterface<FaultCase> {};

// Faulty checkout data stops the loading with an error naming the file, the node and the
// field, before anything is laid out or saved.
TEST_P(FaultyCheckoutData, NamesTheFileTheNodeAndTheField) {
    const FaultCase& c = GetParam();
    std::ifstream in(std::string(GROCER_DATA_DIR) + "/Scenes/World/Checkout.json");
    std::stringstream original;
    original << in.rdbuf();
    std::string text = original.str();
    // Only the first match is replaced, so the searched text must first occur in the node that the
    // case expects to be named.
    const std::size_t at = text.find(c.From);
    // Stops here when the text is gone, since replacing at npos would throw an unrelated
    // out_of_range.
    ASSERT_NE(at, std::string::npos) << "the scene no longer holds " << c.From;
    text.replace(at, std::string(c.From).size(), c.To);
    TestSupport::TemporaryFolder folder;
    const std::string file = (folder.Path() / "Checkout.json").string();
    // The unnamed stream closes at the end of this statement, so the file is fully written before
    // it is loaded.
    std::ofstream(file) << text;
    try {
        // The state starts with 20 on the stack, so a stack laid out too early would show bundles
        // and lost money would be noticed.
        LoadAndInit(OpenPlace(20.0), file);
        // This failure is not fatal, so the checks after the catch still run and show what the
        // loading left behind.
        ADD_FAILURE() << "the faulty data must be refused";
    } catch (const Engine::SceneFileError& error) {
        EXPECT_EQ(error.Where().File, file);
        EXPECT_EQ(error.Where().NodePath, c.Node);
        EXPECT_EQ(error.Where().Field, c.Field);
    }
    EXPECT_EQ(stack->ShownCount(), 0) << "nothing is laid out";
    Run(0.1);
    EXPECT_FALSE(saving->IsSavingRequired()) << "no save is asked for";
    EXPECT_DOUBLE_EQ(PlaceState().MoneyStack().Value(), 20.0) << "the money stays in the state";
}

// The two zero cases cover each side of the stack's layout on its own: no columns with 3 rows,
// then 2 columns with no rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaultyCheckoutData,
    ::testing::Values(FaultCase{"UnknownId", "\"_id\": 1,", "\"_id\": 9,", "Checkouts/Checkout 1", "_id"},
                      FaultCase{"NoColumns", "\"x\": 2,", "\"x\": 0,", "Checkouts/Checkout 1/Money stack",
                                "_maxCounts"},
                      FaultCase{"NoRows", "\"z\": 3}", "\"z\": 0}", "Checkouts/Checkout 1/Money stack", "_maxCounts"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace CheckoutTests
