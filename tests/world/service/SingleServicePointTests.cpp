/*
 * Runs the checkout with a single spot in place of the queue and shows that the spot holds one
 * visitor and needs no counter. The visitor pays when its stay ends by itself, and it pays nothing
 * if it is taken away first. The tests watch the point, the place and the group together, because
 * the visitor counts and free places of all three have to agree after each change.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Errors.h"
#include "state/ServicePlaceState.h"
#include "support/world/service/CheckoutScene.h"
#include "visitors/common/Visitor.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"
#include "world/service/SingleServicePoint.h"

namespace CheckoutTests {
namespace {

using Game::GameWorld::Service::SingleServicePoint;
using Game::Visitors::Common::Visitor;

// The checkout served at one spot instead of its queue: a visitor stands there for its stay
// (about 2 s) and is handed back by the spot itself. Nobody is at the counter.
class SingleSpot : public CheckoutScene {
protected:
    void SetUp() override {
        CheckoutScene::SetUp();
        // The replacement gives the service point a child node, which is why the path is "./Spot"
        // here while the queue was the sibling "../Queue".
        LoadAndInit(OpenPlace(),
                    EditedScene({{R"({"type": "QueueServicePoint", "fields": {"_queue": "../Queue"}}]})",
                                  R"({"type": "SingleServicePoint", "fields": {"_interactionPoint": "./Spot"}}], )"
                                  R"("children": [{"name": "Spot", "components": [{"type": "InspectionPoint"}]}]})"}}));
    }

    SingleServicePoint& Point() { return Get<SingleServicePoint>("Checkouts/Checkout 1/Service point"); }
};

TEST_F(SingleSpot, TakesOneVisitorAtATimeAndHandsItBackToPayWhenItsStayIsOver) {
    EXPECT_EQ(Point().GetFreePlacesCount(), 1);
    EXPECT_EQ(group->GetFreePlacesCount(), 1);
    std::vector<Visitor*> reached;
    std::vector<Visitor*> left;
    const Engine::EventHandle reachedHandle = Point().Reached().Add([&](Visitor& v) { reached.push_back(&v); });
    const Engine::EventHandle leftHandle = group->VisitorLeft().Add([&](Visitor& v) { left.push_back(&v); });

    Visitor& first = SpawnVisitor({-4.0f, 0.0f, 6.0f}, {2});
    ASSERT_TRUE(group->TryAddVisitor(first));
    // The place is held from the moment the group accepts the visitor, so a second one is refused
    // while the first is still walking.
    EXPECT_TRUE(group->IsBusy()) << "one on its way fills the only spot";
    EXPECT_FALSE(group->TryAddVisitor(SpawnVisitor({-3.0f, 0.0f, 6.0f}, {1})));
    ASSERT_TRUE(RunUntil([&] { return Point().VisitorCount() == 1; }, 20.0)) << "it must get to the spot";
    EXPECT_TRUE(Point().IsBusy());
    EXPECT_EQ(Point().GetFreePlacesCount(), 0);

    ASSERT_TRUE(RunUntil([&] { return Point().IsReached(); }, 20.0));
    EXPECT_EQ(reached, std::vector<Visitor*>{&first});
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(PlaceState().MoneyStack().Value(), 0.0) << "it pays when it goes, not when it arrives";

    // The stay may run 15 percent over its 2 s, so the wait allows 2.3 s and one frame more.
    ASSERT_TRUE(RunUntil([&] { return !left.empty(); }, 2.0 * 1.15 + Frame)) << "the stay ends by itself";
    EXPECT_EQ(left, std::vector<Visitor*>{&first});
    EXPECT_DOUBLE_EQ(PlaceState().MoneyStack().Value(), 6.0);
    EXPECT_FALSE(Point().IsReached());
    EXPECT_EQ(Point().VisitorCount(), 0);
    EXPECT_EQ(PlaceState().VisitorsInside().Count(), 0);
    EXPECT_EQ(group->GetFreePlacesCount(), 1) << "the spot is free again";
    EXPECT_FALSE(group->IsBusy());
    Point().Reached().Remove(reachedHandle);
    group->VisitorLeft().Remove(leftHandle);
}

TEST_F(SingleSpot, GivesUpItsVisitorOnRequestButCannotBeFreedFromOutside) {
    Visitor& visitor = SpawnVisitor({-4.0f, 0.0f, 6.0f}, {2});
    // Loading puts the visitor on the spot at once, without the walk, so the count is 1 before a
    // single frame has run.
    ASSERT_TRUE(place->TryLoadVisitor(visitor));
    EXPECT_EQ(Point().VisitorCount(), 1);
    EXPECT_EQ(group->GetFreePlacesCount(), 0);
    // This point ends the stay itself, so freeing it from outside throws. The visitor must still
    // be there afterwards, to be taken below.
    EXPECT_THROW(Point().ToFree(), Engine::NotImplementedError);
    Visitor* taken = nullptr;
    ASSERT_TRUE(place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &visitor);
    EXPECT_EQ(Point().VisitorCount(), 0);
    EXPECT_EQ(PlaceState().VisitorsInside().Count(), 0);
    EXPECT_EQ(group->GetFreePlacesCount(), 1);
    // Longer than the longest stay of about 2.3 s, so a stay that went on after the visitor was
    // taken would show up as money.
    Run(3.0);
    EXPECT_EQ(PlaceState().MoneyStack().Value(), 0.0) << "a visitor taken away does not pay";
}

} // namespace
} // namespace CheckoutTests
