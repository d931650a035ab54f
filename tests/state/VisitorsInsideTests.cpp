/*
 * Checks the list of visitors inside: how it joins records still waiting to be loaded with live
 * visitors, and how it adds and removes them. GetStateData asks a static reader for the product
 * ids of each live visitor, so the fixture installs a reader for the fake visitors and puts the
 * previous one back afterwards.
 */
#include <gtest/gtest.h>
#include <span>
#include <vector>

#include "engine/core/Errors.h"
#include "state/VisitorsInsideState.h"
#include "support/state/StateTestSupport.h"

namespace {

using Game::Core::VisitorsInsideState;
using Game::Core::VisitorsInsideStateData;
using StateTests::Visitors;

// Stands in for a visitor: the state only keeps the pointer and asks the reader what it carries.
struct FakeVisitor {
    std::vector<int> productIds;

    // The result serves as an identity only. It must not be used as a real Visitor;
    // ReadFakeVisitor casts it back before reading.
    Game::Visitors::Common::Visitor& AsVisitor() { return *reinterpret_cast<Game::Visitors::Common::Visitor*>(this); }
};

// The span views the vector inside the fake visitor, so that visitor must stay alive and unchanged
// while the span is in use.
std::span<const int> ReadFakeVisitor(const Game::Visitors::Common::Visitor& visitor) {
    return reinterpret_cast<const FakeVisitor*>(&visitor)->productIds;
}

class VisitorsInside : public testing::Test {
protected:
    void SetUp() override {
        // The reader is static and outlives the test, so without restoring it later tests would
        // run with the fake one.
        _previousReader = VisitorsInsideState::GetProductIdsReader();
        VisitorsInsideState::SetProductIdsReader(&ReadFakeVisitor);
    }
    void TearDown() override { VisitorsInsideState::SetProductIdsReader(_previousReader); }

private:
    VisitorsInsideState::ProductIdsReader _previousReader = nullptr;
};

TEST_F(VisitorsInside, SavesTheWaitingRecordsThenTheLiveVisitors) {
    VisitorsInsideState state(Visitors({{3, 3}, {1}}));
    FakeVisitor first{{2, 1}};
    FakeVisitor second{{}};
    state.AddVisitor(first.AsVisitor());
    state.AddVisitor(second.AsVisitor());
    EXPECT_EQ(state.Count(), 2);
    EXPECT_EQ(state.GetStateData(), Visitors({{3, 3}, {1}, {2, 1}, {}}));

    state.LoadData.Content.clear(); // the loader has put the saved visitors back
    // The second visitor carries nothing but still counts: one record without products is
    // expected, not an empty list.
    state.RemoveVisitor(first.AsVisitor());
    EXPECT_EQ(state.GetStateData(), Visitors({{}}));
}

TEST_F(VisitorsInside, RemovingTakesOneOccurrenceAndIgnoresStrangers) {
    VisitorsInsideState state(VisitorsInsideStateData{});
    FakeVisitor visitor{{5}};
    FakeVisitor stranger{{6}};
    state.AddVisitor(visitor.AsVisitor());
    state.AddVisitor(visitor.AsVisitor());
    state.RemoveVisitor(stranger.AsVisitor());
    EXPECT_EQ(state.Count(), 2);
    // The same pointer is in the list twice, and one removal must leave the other entry.
    state.RemoveVisitor(visitor.AsVisitor());
    ASSERT_EQ(state.Count(), 1);
    EXPECT_EQ(state.GetVisitors()[0], &visitor.AsVisitor());
}

TEST_F(VisitorsInside, LiveVisitorsAreNotSavedBlindly) {
    VisitorsInsideState::SetProductIdsReader(nullptr);
    VisitorsInsideState state(Visitors({{4}}));
    EXPECT_EQ(state.GetStateData(), Visitors({{4}})) << "saved records need no reader";
    FakeVisitor visitor{{5}};
    state.AddVisitor(visitor.AsVisitor());
    EXPECT_THROW(state.GetStateData(), Engine::InvalidOperationError)
        << "without a reader the visitors' products would be lost";
}

} // namespace
