/*
 * Drives VisitorsInInteractionPlace, which keeps a list of records, each pairing a visitor with a
 * visit target and a visit counter. Add appends a record, AddVisitedPlace reports whether the
 * visitor is done, and Remove takes one record out. The tests read the list back through Visits()
 * to see what a call left behind. No simulated time passes: the scene serves to make visitors, and
 * the rules show in return values and records alone.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/common/VisitorsInInteractionPlace.h"

namespace {

using Game::Interactable::Common::VisitorsInInteractionPlace;
using Game::Visitors::Common::Visitor;

class VisitorsInInteractionPlaceTest : public ::testing::Test {
protected:
    Visitor& AddVisitor(const std::string& name) { return Scene.CreateNode(name).AddComponent<Visitor>(); }

    Engine::HeadlessDriver Driver;
    // A reference into Driver, so Driver must be declared above it: members are initialised in the
    // order of their declaration.
    Engine::Scene& Scene = Driver.Scenes().CreateScene("Place");
    VisitorsInInteractionPlace Visits;
};

// A visit completes when it reaches the target; the completing visit is not counted, and a
// visitor without a record counts as complete.
TEST_F(VisitorsInInteractionPlaceTest, CompletesOnTheVisitThatReachesTheTarget) {
    struct Case {
        std::string Name;
        int Target;
        bool Remove;
        std::vector<bool> Results;
        std::size_t RecordsLeft;
        int CounterLeft;
    };
    const std::vector<Case> cases = {
        {"target 3, dropped on completion", 3, true, {false, false, true, true}, 0, 0},
        {"target 3, kept on completion", 3, false, {false, false, true, true}, 1, 2},
        {"target 1", 1, true, {true, true}, 0, 0},
        {"target 0", 0, false, {true, true}, 1, 0},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so front() below is this case's record and not one kept by
        // an earlier case.
        VisitorsInInteractionPlace visits;
        Visitor& visitor = AddVisitor(c.Name);
        visits.Add(visitor, c.Target);
        std::vector<bool> results;
        for (std::size_t i = 0; i < c.Results.size(); ++i) {
            // With target 3 the first two visits raise the counter to 2 and the third answers true
            // without raising it. If the record was dropped, the fourth visit is true because none
            // is found; if it was kept, the counter stays at 2 and the visit completes again.
            results.push_back(visits.AddVisitedPlace(visitor, c.Remove));
        }
        EXPECT_EQ(results, c.Results) << c.Name;
        ASSERT_EQ(visits.Visits().size(), c.RecordsLeft) << c.Name;
        if (c.RecordsLeft > 0) {
            EXPECT_EQ(visits.Visits().front().Counter, c.CounterLeft) << c.Name;
            EXPECT_EQ(visits.Visits().front().Target, c.Target) << c.Name;
        }
    }
}

TEST_F(VisitorsInInteractionPlaceTest, AVisitorWithoutARecordIsComplete) {
    Visitor& known = AddVisitor("Known");
    Visitor& stranger = AddVisitor("Stranger");
    Visits.Add(known, 2);
    EXPECT_TRUE(Visits.AddVisitedPlace(stranger, true));
    ASSERT_EQ(Visits.Visits().size(), 1u) << "asking about a stranger must not touch other records";
    EXPECT_EQ(Visits.Visits().front().Counter, 0);
}

// With two records of one visitor, visits and removal work on the first one only.
TEST_F(VisitorsInInteractionPlaceTest, TheFirstRecordOfAVisitorCounts) {
    Visitor& visitor = AddVisitor("Twice");
    Visitor& other = AddVisitor("Other");
    Visits.Add(visitor, 5);
    Visits.Add(other, 4);
    Visits.Add(visitor, 2);

    EXPECT_FALSE(Visits.AddVisitedPlace(visitor, true));
    EXPECT_EQ(Visits.Visits()[0].Counter, 1);
    EXPECT_EQ(Visits.Visits()[2].Counter, 0);

    Visits.Remove(visitor);
    ASSERT_EQ(Visits.Visits().size(), 2u);
    EXPECT_EQ(Visits.Visits()[0].Visitor, &other) << "records keep their order";
    EXPECT_EQ(Visits.Visits()[1].Visitor, &visitor);
    EXPECT_EQ(Visits.Visits()[1].Target, 2) << "the second record is left";

    // The first call takes the remaining record, target 2; the second finds none and leaves the
    // record of Other alone.
    Visits.Remove(visitor);
    Visits.Remove(visitor);
    ASSERT_EQ(Visits.Visits().size(), 1u) << "removing a visitor without records does nothing";
}

} // namespace
