/*
 * Checks two ways of destroying all nodes in a list: one takes effect at the end of the frame, the
 * other at once. Both leave the list empty.
 */
#include <gtest/gtest.h>
#include <vector>

#include "common/extensions/NodeCollectionExtension.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using Zelt::Common::Extensions::Destroy;
using Zelt::Common::Extensions::DestroyImmediate;

TEST(NodeCollectionExtension, DestroyEmptiesTheListAndTheNodesGoAtTheEndOfTheFrame) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("test");
    // The null entry must be skipped without keeping "b" from being destroyed.
    std::vector<Engine::Node*> nodes{&scene.CreateNode("a"), nullptr, &scene.CreateNode("b")};
    // Taken before the list is emptied, this reference shows whether the node still exists without
    // keeping it alive.
    Engine::WeakRef<Engine::Node> a(nodes[0]);

    Destroy(nodes);
    EXPECT_TRUE(nodes.empty());
    EXPECT_TRUE(a) << "destruction is deferred to the end of the frame";
    driver.Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST(NodeCollectionExtension, DestroyImmediateCopesWithANodeAndItsOwnChild) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("test");
    Engine::Node& parent = scene.CreateNode("parent");
    Engine::Node& child = parent.CreateChild("child");
    // With the parent first, destroying it takes the child along, so the second pointer must not
    // be used as if its node still existed.
    std::vector<Engine::Node*> nodes{&parent, &child};

    DestroyImmediate(nodes);
    EXPECT_TRUE(nodes.empty());
    EXPECT_EQ(scene.RootCount(), 0u);
}

} // namespace
