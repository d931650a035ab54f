#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "support/visitors/interactable/gathering/GatheringTest.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/GatheringPoint.h"

namespace {

using Game::Interactable::Gathering::GatheringPoint;
using Game::Visitors::Common::RotationMovement;
using Game::Visitors::Common::Visitor;
using NavigationTests::FlatDistance;

using Lines = std::vector<std::string>;

bool IsTurning(const Visitor& visitor) { return visitor.GetNode().GetComponent<RotationMovement>()->IsRotating(); }

// The seat approach of EntryPointGroup.json: a spot in the sales room facing the front wall,
// so a visitor arriving from the front turns about half round there.
class GatheringPointTest : public GatheringTests::GatheringTest {
protected:
    static constexpr Engine::Vector3 Start{6.0f, 0.0f, -2.5f};

    void SetUp() override {
        GatheringTest::SetUp();
        LoadScene("EntryPointGroup");
        Point = &Get<GatheringPoint>("Seat approach");
        Point->BusyChanged().Add([this](bool busy) { Log.push_back(busy ? "busy" : "free"); });
        Point->VisitorLeft().Add([this](Visitor& visitor) {
            Log.push_back("left:" + visitor.GetNode().Name());
            BusyWhileLeaving = Point->IsBusy();
        });
    }

    GatheringPoint* Point = nullptr;
    Lines Log;
    bool BusyWhileLeaving = false;
};

// The visitor walks to the spot and turns to its facing; VisitorLeft is heard while the spot
// is still busy with it, and only then is the spot free.
TEST_F(GatheringPointTest, WalksTurnsThenHandsOnWhileStillBusy) {
    Visitor& visitor = AddVisitor("Guest", Start);
    Visitor& other = AddVisitor("Other", {7.0f, 0.0f, -2.5f});
    EXPECT_TRUE(Point->TryAddVisitor(visitor));
    EXPECT_EQ(Log, Lines{"busy"});
    EXPECT_EQ(Point->GetVisitor(), &visitor);
    EXPECT_FALSE(Point->TryAddVisitor(other)) << "a busy spot refuses";
    EXPECT_FALSE(other.Movement()->IsMoving()) << "a refused visitor is not sent anywhere";

    bool turned = false;
    ASSERT_TRUE(RunUntil([&] { return !Log.empty() && Log.back() != "busy"; }, 10.0)) << "never handed on";
    turned = Engine::Quaternion::Angle(visitor.GetNode().Rotation(), Point->GetNode().Rotation()) < 1.0f;
    EXPECT_TRUE(turned) << "the visitor must face the way the spot faces";
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), Point->GetNode().Position()), 0.6f);
    EXPECT_EQ(Log, (Lines{"busy", "left:Guest", "free"}));
    EXPECT_TRUE(BusyWhileLeaving) << "VisitorLeft listeners must still see the spot busy";
    EXPECT_EQ(Point->GetVisitor(), nullptr);

    EXPECT_TRUE(Point->TryAddVisitor(other)) << "the free spot takes the next visitor";
}

// Taken on the way or during the turn, the visitor stops where it is and is never handed on.
TEST_F(GatheringPointTest, AVisitorTakenBeforeItHasTurnedStopsAndIsNotHandedOn) {
    struct Case {
        std::string Name;
        bool (*Ready)(const Visitor&);
    };
    const std::vector<Case> cases = {
        {"walking", [](const Visitor& v) { return FlatDistance(v.GetNode().Position(), Start) > 0.5f; }},
        {"turning", [](const Visitor& v) { return IsTurning(v); }},
    };
    for (const Case& c : cases) {
        Log.clear();
        Visitor& visitor = AddVisitor("Guest " + c.Name, Start);
        ASSERT_TRUE(Point->TryAddVisitor(visitor)) << c.Name;
        ASSERT_TRUE(RunUntil([&] { return c.Ready(visitor); }, 10.0)) << c.Name;

        Visitor* taken = nullptr;
        ASSERT_TRUE(Point->TryGetVisitor(taken)) << c.Name;
        EXPECT_EQ(taken, &visitor) << c.Name;
        EXPECT_FALSE(Point->IsBusy()) << c.Name;
        EXPECT_FALSE(visitor.Movement()->IsMoving()) << c.Name;
        EXPECT_FALSE(IsTurning(visitor)) << c.Name << ": the turn must stop too";
        Wait(1.5);
        EXPECT_EQ(Log, (Lines{"busy", "free"})) << c.Name << ": a visitor taken must not be handed on";
        // Out of the way of the next case's walk.
        visitor.Movement()->SetPosition({8.5f, 0.0f, 2.0f}, Engine::Quaternion::Identity(), true);
    }
}

// A listener of VisitorLeft may take the visitor and send it (or another) here again; the end of
// the visit that was handed on must not free the spot under the new one.
TEST_F(GatheringPointTest, AVisitSentFromInsideVisitorLeftKeepsTheSpot) {
    Visitor& visitor = AddVisitor("Guest", Start);
    bool resent = false;
    Point->VisitorLeft().Add([&](Visitor& left) {
        if (resent) {
            return;
        }
        resent = true;
        Visitor* taken = nullptr;
        ASSERT_TRUE(Point->TryGetVisitor(taken));
        left.Movement()->SetPosition(Start, Engine::Quaternion::Identity(), true);
        ASSERT_TRUE(Point->TryAddVisitor(left));
    });
    Point->TryAddVisitor(visitor);
    ASSERT_TRUE(RunUntil([&] { return resent; }, 10.0));
    EXPECT_TRUE(Point->IsBusy()) << "the new visit holds the spot";
    EXPECT_EQ(Point->GetVisitor(), &visitor);
    ASSERT_TRUE(RunUntil([&] { return !Point->IsBusy(); }, 10.0)) << "the second visit never ended";
    EXPECT_EQ(Log, (Lines{"busy", "left:Guest", "free", "busy", "left:Guest", "free"}));
}

TEST_F(GatheringPointTest, AFreeSpotHasNobodyToGiveAndDestroyLetsTheVisitorGoQuietly) {
    Visitor* taken = nullptr;
    EXPECT_FALSE(Point->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
    Point->Destroy();
    EXPECT_TRUE(Log.empty()) << "destroying a free spot changes nothing";

    Visitor& visitor = AddVisitor("Guest", Start);
    Point->TryAddVisitor(visitor);
    Wait(0.3);
    Point->Destroy();
    EXPECT_FALSE(Point->IsBusy());
    EXPECT_FALSE(visitor.Movement()->IsMoving());
    Wait(1.5);
    EXPECT_EQ(Log, (Lines{"busy", "free"}));
}

} // namespace
