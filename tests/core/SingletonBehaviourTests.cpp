/*
 * Checks how a component that may exist once per type claims that place, turns duplicates away and
 * is found again after a loss. The tests add instances to nodes, step the driver so that requested
 * destructions happen, and compare what Instance returns. AwakeCalls tells an accepted instance
 * (1) from a rejected duplicate (0).
 */
#include <gtest/gtest.h>

#include "core/SingletonBehaviour.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Each test uses its own type: the stored instance is static per type.
template <int N>
class Registry : public Zelt::Common::SingletonBehaviour<Registry<N>> {
public:
    int AwakeCalls = 0;

protected:
    void OnAwake() override { ++AwakeCalls; }
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Test");
};

TEST_F(SingletonBehaviourTest, TheFirstInstanceWinsAndADuplicateDestroysItsNode) {
    using R = Registry<1>;
    auto& first = scene.CreateNode("First").AddComponent<R>();
    EXPECT_EQ(R::Instance(), &first);
    EXPECT_EQ(first.AwakeCalls, 1);

    Engine::Node& duplicateNode = scene.CreateNode("Duplicate");
    duplicateNode.CreateChild("Part");
    auto& duplicate = duplicateNode.AddComponent<R>();
    EXPECT_EQ(duplicate.AwakeCalls, 0) << "a duplicate must not run OnAwake";
    EXPECT_TRUE(duplicateNode.IsDestroyRequested());
    // The duplicate's node is so far just marked for destruction; it leaves the scene in this
    // step, and duplicate and duplicateNode must not be used afterwards.
    driver.Step();
    EXPECT_EQ(scene.Find("Duplicate"), nullptr) << "the duplicate's whole node must go";
    EXPECT_EQ(R::Instance(), &first);
}

TEST_F(SingletonBehaviourTest, InstanceIsLookedUpAgainWhenMissingOrDestroyed) {
    using R = Registry<2>;
    EXPECT_EQ(R::Instance(), nullptr) << "Instance never creates one";

    auto& first = scene.CreateNode("First").AddComponent<R>();
    // A second one that has not woken yet: its node is inactive.
    Engine::Node& sleeping = scene.CreateNode("Sleeping");
    // Deactivated before the component is added: on an active node the second instance would wake
    // at once, while the first still holds the place, and be destroyed as a duplicate.
    sleeping.SetActive(false);
    auto& second = sleeping.AddComponent<R>();
    EXPECT_EQ(R::Instance(), &first);

    Engine::Destroy(first.GetNode());
    driver.Step();
    EXPECT_EQ(R::Instance(), nullptr) << "a destroyed instance must not be returned, and inactive nodes are skipped";

    // Waking happens here, after the first instance has gone, so this one runs OnAwake once and
    // keeps its node through the next step.
    sleeping.SetActive(true);
    EXPECT_EQ(R::Instance(), &second);
    EXPECT_EQ(second.AwakeCalls, 1) << "with the first one gone, the next one is not a duplicate";
    driver.Step();
    EXPECT_EQ(scene.Find("Sleeping"), &sleeping);
}

TEST_F(SingletonBehaviourTest, InstanceFindsAComponentThatIsThereWithoutAsking) {
    using R = Registry<3>;
    auto& one = scene.CreateNode("One").AddComponent<R>();
    one.SetEnabled(false);
    EXPECT_EQ(R::Instance(), &one) << "disabled components count for the lookup";
}

} // namespace
