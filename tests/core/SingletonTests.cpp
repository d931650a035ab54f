/*
 * Covers two ways of sharing one instance of a type: a scene component that is looked up and
 * defends its place against duplicates, and a plain object that publishes itself from its
 * constructor. In both cases the stored instance is static and must read as empty once its object
 * is gone. The component tests share one type and build their own driver, so they depend on an
 * ended run leaving nothing behind for the next.
 */
#include <gtest/gtest.h>
#include <memory>

#include "core/Singleton.h"
#include "core/SingletonBehaviour.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

class Registry : public Zelt::Common::SingletonBehaviour<Registry> {
public:
    int Awakened = 0;

protected:
    void OnAwake() override { ++Awakened; }
};

// Another component on the duplicate's node, to see the whole node go.
class Passenger : public Engine::Component {};

TEST(SingletonBehaviour, InstanceIsEmptyUntilAComponentExistsAndNeverCreatesOne) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Scene");
    EXPECT_EQ(Registry::Instance(), nullptr);

    Engine::Node& hidden = scene.CreateNode("Hidden");
    hidden.SetActive(false);
    Registry& registry = hidden.AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), nullptr) << "a component on an inactive node is not looked up";
    // The hidden Registry does exist, so null here means that this search, like Instance, passes
    // over components on inactive nodes.
    EXPECT_EQ(scene.FindFirst<Registry>(true), nullptr) << "the lookup must not have created one";

    hidden.SetActive(true);
    EXPECT_EQ(Registry::Instance(), &registry) << "the lookup is made again on every access";
    EXPECT_EQ(registry.Awakened, 1);
}

TEST(SingletonBehaviour, DuplicateDestroysItsOwnNodeWithoutOnAwakeAndTheFirstStays) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Scene");
    Registry& first = scene.CreateNode("First").AddComponent<Registry>();
    Engine::Node& duplicateNode = scene.CreateNode("Duplicate");
    duplicateNode.AddComponent<Passenger>();
    Registry& duplicate = duplicateNode.AddComponent<Registry>();
    EXPECT_EQ(duplicate.Awakened, 0) << "a duplicate never reaches OnAwake";
    // Taken before the step because the plain references to the node and its component dangle once
    // it is destroyed; the weak reference can still be asked.
    Engine::WeakRef<Engine::Node> duplicateRef(&duplicateNode);

    driver.Step();
    EXPECT_FALSE(duplicateRef) << "the duplicate's whole node should be destroyed";
    EXPECT_EQ(Registry::Instance(), &first);
    EXPECT_EQ(first.Awakened, 1);
}

TEST(SingletonBehaviour, DestroyedInstanceIsReplacedByTheNextOne) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Scene");
    Registry& first = scene.CreateNode("First").AddComponent<Registry>();
    ASSERT_EQ(Registry::Instance(), &first);
    Engine::Destroy(first.GetNode());
    driver.Step();
    EXPECT_EQ(Registry::Instance(), nullptr) << "a destroyed instance must not be handed out";

    Registry& second = scene.CreateNode("Second").AddComponent<Registry>();
    EXPECT_EQ(second.Awakened, 1) << "the replacement is no duplicate: the first is gone";
    EXPECT_EQ(Registry::Instance(), &second);
}

TEST(SingletonBehaviour, InstanceOfAnEndedRunIsEmpty) {
    {
        // The inner scope ends the run: the driver takes its scene and the Registry with it, and
        // the static instance must not survive them.
        Engine::HeadlessDriver driver;
        driver.Scenes().CreateScene("Scene").CreateNode("Registry").AddComponent<Registry>();
        ASSERT_NE(Registry::Instance(), nullptr);
    }
    EXPECT_EQ(Registry::Instance(), nullptr);
}

class Published : public Zelt::Common::Singleton<Published> {
public:
    // Each construction overwrites the stored instance, so the newest object wins without any
    // check for duplicates.
    Published() { SetInstance(this); }
    // Does nothing of its own, so the clearing that the test below expects has to come from the
    // base class.
    ~Published() = default;
};

TEST(Singleton, InstanceIsTheMostRecentlyConstructedLiveObject) {
    EXPECT_EQ(Published::Instance(), nullptr) << "nothing constructed yet";
    auto first = std::make_unique<Published>();
    EXPECT_EQ(Published::Instance(), first.get());
    auto second = std::make_unique<Published>();
    EXPECT_EQ(Published::Instance(), second.get()) << "the last constructed wins";

    // The stored instance is the second object by now. Destroying the first must leave it alone,
    // so a destructor may clear the instance only when it is its own object.
    first.reset();
    EXPECT_EQ(Published::Instance(), second.get()) << "destroying an older object leaves the instance";
    second.reset();
    EXPECT_EQ(Published::Instance(), nullptr) << "a destroyed instance must not dangle";
}

} // namespace
