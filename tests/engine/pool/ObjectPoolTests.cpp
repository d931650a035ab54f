/*
 * Runs a node pool through its whole life on a headless driver: taking, returning, prewarming,
 * despawning, and the cases where nodes are destroyed or refused. Each test builds its own pool
 * over the fixture's holder node, under which idle instances wait inactive, and most takes put the
 * instance under the floor node. A log of Awake calls shared between tests shows when instances
 * wake, so it is emptied before each test and again where a test needs to see only later calls.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/serialization/Template.h"
#include "support/engine/serialization/SceneFileTestSupport.h"

namespace {

using SceneFileTests::AwakeLog;
using SceneFileTests::Probe;
using Strings = std::vector<std::string>;

// Building a rotation from an angle leaves tiny float residues where exact math gives zero, so
// vectors are compared within an absolute margin.
constexpr float Tolerance = 1e-4f;

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

class ObjectPools : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the fixture data outlives the
    // driver. The scene needs the driver and both nodes need the scene, so these lines can't be
    // reordered freely.
    SceneFileTests::FixtureData data;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Test");
    Engine::Node& holder = scene.CreateNode("Pool");
    Engine::Node& floor = scene.CreateNode("Floor");
    std::shared_ptr<const Engine::Template> shelf;

    void SetUp() override {
        SceneFileTests::RegisterComponents();
        // The log outlives a single test, so entries from an earlier one would break the exact
        // comparisons below.
        AwakeLog().clear();
        shelf = Engine::Template::Load("Shelf");
    }

    // A half turn about Y flips forward from +Z to -Z, which is why the tests expect a forward of
    // {0, 0, -1}.
    static const Engine::Quaternion& HalfTurn() {
        static const Engine::Quaternion turn = Engine::Quaternion::Euler(0, 180, 0);
        return turn;
    }
};

TEST_F(ObjectPools, TakeGivesAFinishedActiveInstanceWhereAsked) {
    Engine::ObjectPool pool(shelf, holder);
    Engine::Node& taken = pool.Take({1, 2, 3}, HalfTurn(), &floor);

    EXPECT_EQ(taken.Name(), "Shelf");
    EXPECT_EQ(taken.Parent(), &floor);
    EXPECT_TRUE(taken.ActiveInHierarchy());
    ExpectNear(taken.Position(), {1, 2, 3}, "world position");
    ExpectNear(taken.Forward(), {0, 0, -1}, "world rotation");
    ExpectNear(taken.LocalScale(), {1, 2, 1}, "the template's scale");
    // The comparison covers order as well as content. One shelf instance writes three entries, a
    // figure the prewarm test relies on.
    EXPECT_EQ(AwakeLog(), (Strings{"shelf:sign", "sign:shelf", "lamp:sign"}))
        << "each Awake must see the instance's fields and references";
    // The instance count includes nodes that are out in the scene, while the available count
    // covers only those parked in the pool.
    EXPECT_EQ(pool.InstanceCount(), 1u);
    EXPECT_EQ(pool.AvailableCount(), 0u);
}

TEST_F(ObjectPools, AReturnedInstanceIsReusedReactivatedAndMoved) {
    Engine::ObjectPool pool(shelf, holder);
    Engine::Node& first = pool.Take({1, 0, 0}, Engine::Quaternion::Identity(), &floor);
    // This reference is used again after the second take, which works because the pool hands back
    // the same node with its components intact.
    Probe& probe = *first.GetComponent<Probe>();

    pool.Return(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(first.Parent(), &holder) << "a returned instance waits under the holder";
    EXPECT_EQ(pool.AvailableCount(), 1u);

    AwakeLog().clear();
    Engine::Node& second = pool.Take({0, 0, 7}, HalfTurn());
    EXPECT_EQ(&second, &first) << "the returned instance must be reused";
    EXPECT_TRUE(second.ActiveInHierarchy());
    EXPECT_EQ(second.Parent(), nullptr) << "without a parent it becomes a root of the holder's scene";
    ExpectNear(second.Position(), {0, 0, 7}, "moved to the new position");
    ExpectNear(second.Forward(), {0, 0, -1}, "turned to the new rotation");
    EXPECT_TRUE(AwakeLog().empty()) << "a reused instance wakes only once";
    // The first take enables the probe once and the reactivation adds the second, while Awake
    // isn't repeated.
    EXPECT_EQ(probe.Enables, 2) << "but is enabled again";
    EXPECT_EQ(pool.InstanceCount(), 1u);
}

TEST_F(ObjectPools, PrewarmedInstancesWaitAsleepAndServeTheFirstTakes) {
    Engine::ObjectPool pool(shelf, holder);
    pool.Prewarm(3);
    EXPECT_EQ(pool.AvailableCount(), 3u);
    EXPECT_EQ(holder.ChildCount(), 3u);
    EXPECT_TRUE(AwakeLog().empty()) << "parked instances must not wake";

    std::vector<Engine::Node*> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(&pool.Take({}, Engine::Quaternion::Identity(), &floor));
    }
    EXPECT_EQ(pool.InstanceCount(), 3u) << "no instance beyond the prewarmed ones";
    // Three shelves with three entries each give 9, so the wake-ups held back while parked happen
    // on take.
    EXPECT_EQ(AwakeLog().size(), 9u);
    // No instance is waiting now, so asking for 2 builds two more: 3 taken + 2 parked = 5. Had
    // prewarm counted taken instances too, it would have added none.
    pool.Prewarm(2);
    EXPECT_EQ(pool.InstanceCount(), 5u) << "prewarm tops up to the count waiting";
}

TEST_F(ObjectPools, InstancesDestroyedElsewhereAreDroppedSafely) {
    Engine::ObjectPool pool(shelf, holder);
    Engine::Node& parked = pool.Take({}, Engine::Quaternion::Identity(), &floor);
    Engine::Node& away = pool.Take({}, Engine::Quaternion::Identity(), &floor);
    pool.Return(parked);

    // One destroyed while parked (deferred, so it still exists this frame), one while taken.
    Engine::Destroy(parked);
    // The node is gone at once, so the reference must not be used after this line.
    Engine::DestroyImmediate(away);
    Engine::Node& fresh = pool.Take({}, Engine::Quaternion::Identity(), &floor);
    // Comparing addresses is meaningful only because the parked node still exists; once it is
    // freed, a new node could land at the same address.
    EXPECT_NE(&fresh, &parked) << "a node on its way out must not be handed out";
    // The step carries out the deferred destruction. Of the three instances made, one remains.
    driver.Step();

    EXPECT_EQ(pool.InstanceCount(), 1u) << "only the fresh instance is left";
    EXPECT_EQ(pool.AvailableCount(), 0u);
    pool.Return(fresh);
    // A further round trip shows that the pool still reuses nodes after dropping the dead ones.
    EXPECT_EQ(&pool.Take({}, Engine::Quaternion::Identity()), &fresh);
}

TEST_F(ObjectPools, RefusesNodesItDidNotMakeOrHasAlready) {
    Engine::ObjectPool pool(shelf, holder);
    Engine::Node& taken = pool.Take({}, Engine::Quaternion::Identity(), &floor);
    pool.Return(taken);
    // The try block gives access to the message text, which EXPECT_THROW would not. ADD_FAILURE
    // lets the test go on, so the foreign node is checked even if this part fails.
    try {
        pool.Return(taken);
        ADD_FAILURE() << "a second return must fail";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The node 'Shelf' is in the pool already.");
    }
    try {
        pool.Return(floor);
        ADD_FAILURE() << "a foreign node must be refused";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The node 'Floor' was not made by this pool.");
    }
    // Neither refused return changed the count: the one valid return is still the only one
    // recorded.
    EXPECT_EQ(pool.AvailableCount(), 1u);
}

TEST_F(ObjectPools, DespawnFindsTheMakingPoolAndDestroysForeignNodes) {
    Engine::ObjectPool shelves(shelf, holder);
    // Both pools park under the same holder, so the parent node can't tell which pool made an
    // instance.
    Engine::ObjectPool lamps(
        "Lamp", [](Engine::Node&) {}, holder);
    Engine::Node& lamp = lamps.Take({}, Engine::Quaternion::Identity(), &floor);
    Engine::Node& taken = shelves.Take({}, Engine::Quaternion::Identity(), &floor);

    EXPECT_TRUE(Engine::ObjectPool::Despawn(taken));
    EXPECT_EQ(shelves.AvailableCount(), 1u) << "the shelf goes back to the pool that made it";
    EXPECT_EQ(lamps.AvailableCount(), 0u);
    EXPECT_FALSE(taken.ActiveSelf());

    Engine::Node& stray = scene.CreateNode("Stray");
    EXPECT_FALSE(Engine::ObjectPool::Despawn(stray)) << "no pool made it";
    EXPECT_TRUE(stray.IsDestroyRequested()) << "a node without a pool is destroyed instead";
    // Unlike Return, which throws for a node already in the pool, Despawn accepts it and reports
    // true without counting it twice.
    EXPECT_TRUE(Engine::ObjectPool::Despawn(taken)) << "a parked instance stays parked";
    EXPECT_FALSE(taken.IsDestroyRequested());
    EXPECT_EQ(shelves.AvailableCount(), 1u);
    EXPECT_TRUE(lamp.ActiveSelf());
}

TEST_F(ObjectPools, ACodeMadeTemplateIsBuiltAsleepBeforeItsFirstTake) {
    Engine::ObjectPool pool(
        "Coin",
        [](Engine::Node& root) {
            // The fields are set after the component is added, which works only if the root is
            // inactive here; otherwise Awake would run before the label and partner exist. The log
            // entry "coin:coin" shows that both were in place, with the partner "." leading back
            // to the coin itself.
            Probe& probe = root.AddComponent<Probe>();
            Engine::FieldAccess::Set(probe, "_label", "coin");
            Engine::FieldAccess::Set(probe, "_partner", ".");
        },
        holder);
    pool.Prewarm(1);
    EXPECT_TRUE(AwakeLog().empty());
    Engine::Node& coin = pool.Take({0, 1, 0}, Engine::Quaternion::Identity());
    EXPECT_EQ(coin.Name(), "Coin");
    EXPECT_EQ(AwakeLog(), (Strings{"coin:coin"}));
}

TEST_F(ObjectPools, TakeFailsOnceTheHolderIsGone) {
    Engine::ObjectPool pool(shelf, holder);
    // The fixture's holder reference dangles from here on. The floor is still alive, so the
    // exception below comes from the lost holder and not from a bad parent.
    Engine::DestroyImmediate(holder);
    EXPECT_THROW(pool.Take({}, Engine::Quaternion::Identity(), &floor), Engine::InvalidOperationError);
}

TEST_F(ObjectPools, ABrokenTemplateLeavesNoInstanceBehind) {
    // Loading stands outside the try block because it is expected to succeed; the wrong field type
    // surfaces only when an instance is built.
    const auto broken = Engine::Template::Load("BrokenSign");
    Engine::ObjectPool pool(broken, holder);
    try {
        pool.Take({}, Engine::Quaternion::Identity(), &floor);
        // FAIL leaves the test at once, so the leftover checks below run only after the expected
        // exception.
        FAIL() << "a broken template must not give instances";
    } catch (const Engine::SceneFileError& e) {
        EXPECT_EQ(std::string(e.what()), SceneFileTests::FixtureData::Root() +
                                             "/Templates/BrokenSign.json: node \"Sign\": component Probe: field "
                                             "\"_label\": expected a string, got 5");
    }
    // A half-built node could remain under the holder, under the requested parent or in the pool's
    // own count, so each is checked.
    EXPECT_EQ(holder.ChildCount(), 0u);
    EXPECT_EQ(floor.ChildCount(), 0u);
    EXPECT_EQ(pool.InstanceCount(), 0u);
}

} // namespace
