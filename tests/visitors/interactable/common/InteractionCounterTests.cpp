/*
 * Checks two counters that follow open flags: one counts open points, the other adds up the place
 * counts of open entities plus an additional number. They differ in what they listen to: the point
 * counter watches just the points that were closed when it was built, while the place counter also
 * hears an entity that was open from the start. The tests run a list of steps whose effects build
 * on each other, comparing the value and the raised events after each, and then check that no
 * handler stays behind once a counter is gone or destroyed.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/occupied/Occupied.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "game/GameComponents.h"
#include "visitors/interactable/common/EmptyInteractionPlace.h"
#include "visitors/interactable/common/InteractionPlaceCounter.h"
#include "visitors/interactable/common/InteractionPointCounter.h"

namespace {

using Game::Interactable::Common::EmptyInteractionPlace;
using Game::Interactable::Common::IInteractionPlace;
using Game::Interactable::Common::InteractionPlaceCounter;
using Game::Interactable::Common::InteractionPointCounter;
using Zelt::Common::Occupied::Occupied;

// A point of a place: only its open flag matters to the counter.
using Point = Occupied;

// A room's content entity as the counter sees it: an open flag and its interaction place.
class Entity : public Occupied {
public:
    // Keeps the address only, so the place must outlive the entity; in these tests the scene holds
    // the places.
    explicit Entity(const IInteractionPlace& place) : _place(&place) {}
    const IInteractionPlace* GetInteractionPlace() const { return _place; }

private:
    const IInteractionPlace* _place;
};

TEST(InteractionPointCounter, CountsOpenPointsWatchingOnlyThoseClosedAtTheStart) {
    Point first(true);
    Point second;
    Point third;
    const std::vector<Point*> points = {&first, &second, &third};
    // Built with the first point open, so the count starts at 1 and only the second and third
    // points are watched.
    InteractionPointCounter counter(points);
    EXPECT_EQ(counter.Value(), 1);
    std::vector<int> raised;
    counter.ValueChanged().Add([&raised](int value) { raised.push_back(value); });

    struct Step {
        std::string Name;
        Point& Target;
        bool Open;
        int Value;
        std::vector<int> Raised;
    };
    // The order matters, as each step starts from the state left by the one before. After the
    // first point closes unnoticed the value is still 2 with one point open. Opening the third
    // recounts all: closed, open, open gives 2 again, and the event is raised although the value
    // is the same.
    const std::vector<Step> steps = {
        {"opening the second point", second, true, 2, {2}},
        {"closing the point that was open from the start is not noticed", first, false, 2, {}},
        {"opening the third recounts every point", third, true, 2, {2}},
        {"opening it again changes nothing", third, true, 2, {}},
        {"closing the second point, watched, is noticed", second, false, 1, {1}},
    };
    for (const Step& step : steps) {
        raised.clear();
        step.Target.SetIsOpen(step.Open);
        EXPECT_EQ(counter.Value(), step.Value) << step.Name;
        EXPECT_EQ(raised, step.Raised) << step.Name;
    }

    raised.clear();
    // Replaces the counted value without looking at the points, and without comparing it with the
    // old one.
    counter.SetValue(7);
    counter.SetValue(7);
    EXPECT_EQ(counter.Value(), 7);
    EXPECT_EQ(raised, (std::vector<int>{7, 7})) << "a value set directly is raised every time";
}

TEST(InteractionPointCounter, LetsGoOfThePointsWhenItGoes) {
    Point open(true);
    Point closed;
    {
        InteractionPointCounter counter(std::vector<Zelt::Common::IOpenable*>{&open, &closed});
        EXPECT_EQ(closed.OpenChanged().Count(), 1u);
        EXPECT_EQ(open.OpenChanged().Count(), 0u) << "an open point is never watched";
    }
    // The handler count falls back to zero at the end of the scope, so destroying the counter is
    // enough to detach it.
    EXPECT_EQ(closed.OpenChanged().Count(), 0u);
    closed.SetIsOpen(true); // must not reach the counter that is gone
}

class InteractionPlaceCounterTest : public ::testing::Test {
protected:
    void SetUp() override { Zelt::RegisterGameComponents(); }

    EmptyInteractionPlace& AddPlace(const std::string& name, int placeCount) {
        auto& place = Scene.CreateNode(name).AddComponent<EmptyInteractionPlace>();
        // Must be set before a counter is built over the place, since the first value is already
        // there right after construction.
        Engine::FieldAccess::Set(place, "_placeCount", placeCount);
        return place;
    }

    Engine::HeadlessDriver Driver;
    // Initialised from Driver, so Driver has to be declared above it.
    Engine::Scene& Scene = Driver.Scenes().CreateScene("Room");
};

TEST_F(InteractionPlaceCounterTest, SumsThePlacesOfOpenEntitiesAndTheAdditionalOnes) {
    Entity small(AddPlace("Small", 2));
    Entity large(AddPlace("Large", 3));
    small.SetIsOpen(true);
    const std::vector<Entity*> entities = {&small, &large};
    InteractionPlaceCounter counter(entities);
    EXPECT_EQ(counter.Value(), 2);
    std::vector<int> raised;
    counter.ValueChanged().Add([&raised](int value) { raised.push_back(value); });

    struct Step {
        std::string Name;
        std::function<void()> Act;
        int Value;
    };
    // Starting from 2 for the small place: one additional gives 3, the large place's 3 makes 6,
    // and closing the small one leaves 3 + 1 = 4. The last step changes nothing, yet the recount
    // is still raised.
    const std::vector<Step> steps = {
        {"one additional place", [&] { counter.SetAdditionalPlaceCount(1); }, 3},
        {"the second entity opens", [&] { large.SetIsOpen(true); }, 6},
        {"the first entity closes", [&] { small.SetIsOpen(false); }, 4},
        {"the same additional count again", [&] { counter.SetAdditionalPlaceCount(1); }, 4},
    };
    for (const Step& step : steps) {
        raised.clear();
        step.Act();
        EXPECT_EQ(counter.Value(), step.Value) << step.Name;
        // The braces make a list with one element, so a second event in the same step would fail
        // too.
        EXPECT_EQ(raised, std::vector<int>{step.Value}) << step.Name << ": every recount is raised once";
    }
}

TEST_F(InteractionPlaceCounterTest, DestroyStopsWatchingTheEntities) {
    Entity entity(AddPlace("Shelf spot", 2));
    InteractionPlaceCounter counter(std::vector<Entity*>{&entity});
    EXPECT_EQ(entity.OpenChanged().Count(), 1u);
    int raised = 0;
    counter.ValueChanged().Add([&raised](int) { ++raised; });

    counter.Destroy();
    // A repeated Destroy has to be harmless.
    counter.Destroy();
    EXPECT_EQ(entity.OpenChanged().Count(), 0u);
    entity.SetIsOpen(true);
    EXPECT_EQ(raised, 0) << "a destroyed counter must not hear its entities";
    // The entity was closed when the counter was built, so the value was 0. It would be 2 if the
    // opening above had been counted.
    EXPECT_EQ(counter.Value(), 0);
}

} // namespace
