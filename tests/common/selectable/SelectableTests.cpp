/*
 * Checks that a SelectableMediator raises its own Selected event when the inner
 * SelectableBehaviour is selected, and that nothing flows the other way. The mediator does this
 * through a subscription on the inner one's event, so the tests also follow that subscription
 * through late activation and through destruction in either order.
 */
#include <gtest/gtest.h>

#include "common/selectable/SelectableBehaviour.h"
#include "common/selectable/SelectableMediator.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"

namespace {

using Zelt::Common::Selectable::SelectableBehaviour;
using Zelt::Common::Selectable::SelectableMediator;

// Members are initialised in declaration order, and each one from scene on is built from an
// earlier one, so the driver must stay first.
struct CounterScene {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Counter");
    Engine::Node& counterNode = scene.CreateNode("Counter");
    Engine::Node& handleNode = counterNode.CreateChild("Handle");
    SelectableBehaviour& inner = handleNode.AddComponent<SelectableBehaviour>();
};

TEST(SelectableMediator, SelectingTheInnerOneSelectsTheMediator) {
    CounterScene world;
    auto& mediator = world.counterNode.AddComponent<SelectableMediator>(world.inner);
    int innerSelections = 0;
    int mediatorSelections = 0;
    world.inner.Selected().Add([&] { ++innerSelections; });
    mediator.Selected().Add([&] { ++mediatorSelections; });

    world.inner.Select();
    EXPECT_EQ(innerSelections, 1);
    EXPECT_EQ(mediatorSelections, 1) << "the tap was not passed on";

    mediator.Select();
    EXPECT_EQ(innerSelections, 1) << "the mediator must not select the inner one";
    EXPECT_EQ(mediatorSelections, 2);
}

TEST(SelectableMediator, StopsFollowingWhenDestroyed) {
    CounterScene world;
    auto& mediator = world.counterNode.AddComponent<SelectableMediator>(world.inner);
    EXPECT_EQ(world.inner.Selected().Count(), 1u);
    // The listener count falls from 1 to 0 here, so the last Select below raises an event that
    // nobody hears.
    Engine::DestroyImmediate(mediator);
    EXPECT_EQ(world.inner.Selected().Count(), 0u) << "a destroyed mediator still listens";
    world.inner.Select();
}

TEST(SelectableMediator, OutlivesItsInnerSelectable) {
    CounterScene world;
    auto& mediator = world.counterNode.AddComponent<SelectableMediator>(world.inner);
    // Destroying the node takes its component along, so world.inner must not be used after this
    // line.
    Engine::DestroyImmediate(world.handleNode);
    Engine::DestroyImmediate(mediator); // must not reach into the destroyed inner selectable
}

TEST(SelectableMediator, FollowsFromTheFirstActivationOfItsNode) {
    CounterScene world;
    Engine::Node& hidden = world.scene.CreateNode("Hidden");
    // The node is made inactive before the component is added, so the mediator does not subscribe
    // until SetActive(true). The selection made in between is not replayed: the count goes from 0
    // to 1, not to 2.
    hidden.SetActive(false);
    auto& mediator = hidden.AddComponent<SelectableMediator>(world.inner);
    int selections = 0;
    mediator.Selected().Add([&] { ++selections; });
    world.inner.Select();
    EXPECT_EQ(selections, 0) << "followed before it was created in the scene";
    hidden.SetActive(true);
    world.inner.Select();
    EXPECT_EQ(selections, 1);
}

} // namespace
