#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "support/visitors/flow/FlowStreetTest.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/flow/InterceptVisitorsForBuilding.h"
#include "visitors/flow/InterceptWayGroup.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/ways/StandartWay.h"

namespace FlowTests {
namespace {

using Game::Interceptable::InterceptVisitorsForBuilding;
using Game::Interceptable::InterceptWayGroup;
using Game::Visitors::Common::Visitor;
using Game::Ways::StandartWay;
using WayTests::Street::At;

// The store's front on the test street:
//   "Approach"   a one-point way at x -6, the in-way of the junction "Door" (not an exit), whose
//                out-way "On east" runs from x -4 to the east end
//   "Exit west"  an exit junction whose out-way "Home west" starts at x -10
//   "Exit east"  an exit junction whose out-way "Home east" starts at x 10
//   "Store"      a building that refuses everyone unless told otherwise
class InterceptionTest : public FlowStreetTest {
protected:
    void SetUp() override {
        FlowStreetTest::SetUp();
        Approach = &Add<StandartWay>("Approach", "{}", {At(-6.0f)});
        AddEndWay("On east", {At(-4.0f), At(18.0f)});
        AddEndWay("Home west", {At(-10.0f), At(-19.0f)});
        AddEndWay("Home east", {At(10.0f), At(19.0f)});
        MakeSender(0.0);
        Store = &Add<FakeBuilding>("Store");
    }

    InterceptWayGroup& AddDoor(double chance) {
        return Add<InterceptWayGroup>("Door", R"({"_inWay": "Approach", "_outWay": "On east", "_interceptChance": )" +
                                                  std::to_string(chance) + "}");
    }
    void AddExits() {
        Add<InterceptWayGroup>("Exit west", R"({"_isExitWayGroup": true, "_outWay": "Home west"})");
        Add<InterceptWayGroup>("Exit east", R"({"_isExitWayGroup": true, "_outWay": "Home east"})");
    }
    InterceptVisitorsForBuilding& AddInterceptor(const std::string& groups) {
        return Add<InterceptVisitorsForBuilding>("Interceptor",
                                                 R"({"_building": "Store", "_wayGroups": )" + groups + "}");
    }

    int On(const std::string& way) { return Level->Find(way)->GetComponent<StandartWay>()->VisitorCount(); }

    // A visitor walks the approach to its end, where the junction deals with it.
    Visitor& WalkThrough() {
        Visitor& visitor = *Creator->GetRandom(At(-6.0f));
        Approach->AddVisitor(visitor, nullptr);
        EXPECT_TRUE(RunUntil([&] { return Approach->VisitorCount() == 0; }, 2.0)) << "the visitor never arrived";
        return visitor;
    }

    StandartWay* Approach = nullptr;
    FakeBuilding* Store = nullptr;
};

struct ChanceCase {
    const char* Name;
    double Chance;
    int Fewest; // of 200 visitors offered to the building
    int Most;
};

class InterceptChance : public InterceptionTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(InterceptChance, OffersItsShareOfPassersByAndTheRefusedWalkOn) {
    const ChanceCase row = GetParam();
    AddDoor(row.Chance);
    AddExits();
    AddInterceptor(R"(["Door", "Exit west", "Exit east"])");
    constexpr int Visitors = 200;
    for (int i = 0; i < Visitors; ++i) {
        Visitor& visitor = WalkThrough();
        // Offered or not, the building refused: on the junction's out-way either way.
        ASSERT_EQ(On("On east"), 1) << "visitor " << i << " is not walking on";
        visitor.Destroy();
    }
    const int offered = static_cast<int>(Store->Offered.size());
    EXPECT_GE(offered, row.Fewest) << "chance " << row.Chance;
    EXPECT_LE(offered, row.Most) << "chance " << row.Chance;
}

// The draw is uniform over [0, 100] with both ends possible: a chance of 100 takes everyone,
// and 0 takes only a draw of exactly 0 (never in 200 draws of this seed).
INSTANTIATE_TEST_SUITE_P(Chances, InterceptChance,
                         ::testing::Values(ChanceCase{"Never", 0.0, 0, 0}, ChanceCase{"Default", 20.0, 25, 55},
                                           ChanceCase{"Half", 50.0, 80, 120}, ChanceCase{"Always", 100.0, 200, 200}),
                         [](const ::testing::TestParamInfo<ChanceCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(InterceptionTest, AVisitorTheBuildingTakesLeavesTheStreet) {
    AddDoor(100.0);
    AddExits();
    AddInterceptor(R"(["Door", "Exit west", "Exit east"])");
    Store->Accepts = true;
    Visitor& visitor = WalkThrough();
    ASSERT_EQ(Store->Offered.size(), 1u);
    EXPECT_EQ(Store->Offered.front(), &visitor);
    EXPECT_EQ(On("On east"), 0);
}

struct ExitCase {
    const char* Name;
    const char* Groups;
    float LeavesAtX;
    const char* ExpectedWay;
};

class ExitChoice : public InterceptionTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitChoice, AVisitorLeavingTheBuildingTakesTheNearestExit) {
    const ExitCase row = GetParam();
    AddDoor(100.0);
    AddExits();
    AddInterceptor(row.Groups);
    Visitor& visitor = *Creator->GetRandom(At(row.LeavesAtX));
    Store->Release(visitor);
    for (const char* way : {"On east", "Home west", "Home east"}) {
        EXPECT_EQ(On(way), std::string(way) == row.ExpectedWay ? 1 : 0)
            << "leaving at x " << row.LeavesAtX << ": " << way;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exits, ExitChoice,
    ::testing::Values(
        // Next to the door's out-way (x -4), which is no exit: the west exit is nearer than the east.
        ExitCase{"BesideANonExitGroup", R"(["Door", "Exit west", "Exit east"])", -3.0f, "Home west"},
        ExitCase{"EastOfTheMiddle", R"(["Door", "Exit west", "Exit east"])", 1.0f, "Home east"},
        // Equally far: the first exit listed keeps it (only a strictly nearer one replaces it).
        ExitCase{"HalfWay", R"(["Door", "Exit east", "Exit west"])", 0.0f, "Home east"},
        ExitCase{"HalfWayOtherOrder", R"(["Door", "Exit west", "Exit east"])", 0.0f, "Home west"},
        // Without exits the first group takes everyone out.
        ExitCase{"NoExitGroup", R"(["Door"])", 9.0f, "On east"}),
    [](const ::testing::TestParamInfo<ExitCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(InterceptionTest, WithoutABuildingTheInterceptedWalkOnAndWithoutAnOutWayTheyGoHome) {
    Engine::LogCapture log;
    AddDoor(100.0);
    Add<InterceptVisitorsForBuilding>("Interceptor", R"({"_wayGroups": ["Door"]})");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("_building"), std::string::npos) << log.Errors().front();
    WalkThrough();
    EXPECT_EQ(On("On east"), 1);

    // A junction with nowhere to send its visitors sends them home rather than strand them.
    auto& broken = Add<InterceptWayGroup>("Broken", R"({"_isExitWayGroup": true})");
    const std::size_t active = Creator->ActiveCount();
    broken.AddVisitor(*Creator->GetRandom(At(0.0f)));
    EXPECT_EQ(Creator->ActiveCount(), active);
    EXPECT_NE(log.Errors().back().find("_outWay"), std::string::npos) << log.Errors().back();
}

TEST_F(InterceptionTest, AJunctionDestroyedStopsListeningToItsInWay) {
    auto& door = AddDoor(100.0);
    AddInterceptor(R"(["Door"])");
    Store->Accepts = true;
    Engine::Destroy(door.GetNode());
    Driver.Step();
    // Nobody handles the approach's end now: the visitor just stands there, and nothing calls
    // into the destroyed junction.
    WalkThrough();
    EXPECT_TRUE(Store->Offered.empty());
}

} // namespace
} // namespace FlowTests
