/*
 * Tests how drawn nodes are gathered for static batching and how a combiner marks them as one
 * batch. The fixture builds a small tree with an undrawn node, a node with two shapes and an
 * inactive branch. One test reads the gathered list, the other activates a combiner and inspects
 * the StaticBatchMember components it leaves on the nodes. The hierarchy itself must stay
 * unchanged.
 */
#include <gtest/gtest.h>
#include <vector>

#include "core/tools/batching/StandardGroupToBatching.h"
#include "core/tools/batching/StaticBatchMember.h"
#include "core/tools/batching/StaticBatchingCombiner.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using Zelt::Tools::Batching::StaticBatchMember;

class StaticBatching : public ::testing::Test {
protected:
    // The nodes already exist here, since members are initialized before the constructor body
    // runs. Frame gets no renderer, so a search has to pass through it to reach Board.
    StaticBatching() {
        shelf.AddComponent<Engine::ShapeRenderer>();
        board.AddComponent<Engine::ShapeRenderer>();
        board.AddComponent<Engine::ShapeRenderer>(); // two shapes, one object
        boxes.SetActive(false);
        box.AddComponent<Engine::ShapeRenderer>();
    }

    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Store");
    // The order of these members matters: a parent has to be declared before the children created
    // from it.
    Engine::Node& shelf = scene.CreateNode("Shelf");
    Engine::Node& frame = shelf.CreateChild("Frame"); // nothing drawn here
    Engine::Node& board = frame.CreateChild("Board");
    Engine::Node& boxes = shelf.CreateChild("Boxes");
    Engine::Node& box = boxes.CreateChild("Box");
};

TEST_F(StaticBatching, TheStandardGroupIsEveryDrawnNodeUnderItOnce) {
    auto& group = shelf.AddComponent<Zelt::Tools::Batching::StandardGroupToBatching>();
    EXPECT_EQ(group.GetObjects(), (std::vector<Engine::Node*>{&shelf, &board, &box}))
        << "its own node, drawn nodes below it (inactive ones too), each once, depth first";
}

TEST_F(StaticBatching, TheCombinerMarksItsObjectsInPlaceAndForgetsTheList) {
    Engine::Node& earlierRoot = scene.CreateNode("Earlier batch");
    // Box already belongs to another batch before the combiner runs, which sets up the case where
    // an existing membership must win.
    box.AddComponent<StaticBatchMember>(earlierRoot);

    Engine::Node& combinerNode = scene.CreateNode("Batch");
    combinerNode.SetActive(false);
    auto& combiner = combinerNode.AddComponent<Zelt::Tools::Batching::StaticBatchingCombiner>();
    Engine::Node& gone = scene.CreateNode("Gone");
    combiner.SetObjects({&shelf, &board, &box, &gone});
    // Destroyed after it was listed but before the combiner comes alive, so the list has an entry
    // whose node no longer exists and which must be passed over.
    Engine::DestroyImmediate(gone);
    // Activation does the combining; no frame is stepped before the checks.
    combinerNode.SetActive(true);

    // An ASSERT rather than an EXPECT, because the next line dereferences the result.
    ASSERT_NE(shelf.GetComponent<StaticBatchMember>(), nullptr);
    EXPECT_EQ(shelf.GetComponent<StaticBatchMember>()->Root(), &combinerNode);
    EXPECT_EQ(board.GetComponent<StaticBatchMember>()->Root(), &combinerNode);
    EXPECT_EQ(box.GetComponents<StaticBatchMember>().size(), 1u);
    EXPECT_EQ(box.GetComponent<StaticBatchMember>()->Root(), &earlierRoot)
        << "a node already batched stays in its batch";
    EXPECT_EQ(board.Parent(), &frame) << "combining must not move nodes in the hierarchy";
    EXPECT_TRUE(combiner.Objects().empty()) << "the combiner must drop its list";
}

} // namespace
