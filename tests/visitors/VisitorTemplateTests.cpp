/*
 * Loads each visitor look from its template, takes a batch of visitors from a pool and compares
 * them with a table of designed values. Speeds are checked over the whole batch, since they may
 * vary a little between visitors, while identity, body and animation are checked on the last one
 * taken. That visitor then walks a real leg across the test level, which shows that movement,
 * agent and animator are wired together.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Template.h"
#include "support/visitors/VisitorLevelTest.h"
#include "visitors/common/FullVisitorAnimation.h"
#include "visitors/common/SingleVisitorAnimation.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace {

using Game::Visitors::Common::GenderType;
using Game::Visitors::Common::Visitor;
namespace Places = NavigationTests::Places;

class VisitorTemplateTest : public VisitorTests::VisitorLevelTest {};

TEST_F(VisitorTemplateTest, EveryLookMakesAVisitorThatWalksAtItsDesignedSpeed) {
    // One row for each look. The numbers repeat what the templates hold, so a deliberate change to
    // a template needs the same change here.
    struct Case {
        const char* Template;
        int Id;
        GenderType Gender;
        float Speed;
        float StoppingDistance;
        float Height;
    };
    const Case cases[] = {
        {"Visitors/Shopper", 1, GenderType::Male, 3.5f, 0.1f, 1.75f},
        {"Visitors/TallShopper", 2, GenderType::Female, 3.8f, 0.15f, 1.9f},
        {"Visitors/Granny", 3, GenderType::Female, 2.6f, 0.1f, 1.55f},
        {"Visitors/Kid", 4, GenderType::Male, 4.2f, 0.2f, 1.2f},
    };
    // The pools of all the looks share this one parent node in the level.
    Engine::Node& holder = Level->CreateNode("Visitor pools");
    for (const Case& c : cases) {
        // Adds the template's name to failures inside the loop, which otherwise wouldn't say which
        // look they belong to.
        SCOPED_TRACE(c.Template);
        Engine::ObjectPool pool(Engine::Template::Load(c.Template), holder);
        // Both start at the designed speed and can only move outwards from it. For the Shopper at
        // 3.5, the slowest may reach 3.4 and the fastest 3.6.
        float slowest = c.Speed;
        float fastest = c.Speed;
        Visitor* visitor = nullptr;
        std::vector<Engine::Node*> taken;
        // Nothing is returned to the pool during this loop, so the twenty visitors are in use at
        // the same time and none is counted twice.
        for (int i = 0; i < 20; ++i) {
            Engine::Node& node = pool.Take(Places::StreetWest, Engine::Quaternion::Identity());
            taken.push_back(&node);
            // Keeps pointing at the latest visitor, so the checks after the loop use the
            // twentieth. The asserts guard the pointers followed below.
            visitor = node.GetComponent<Visitor>();
            ASSERT_NE(visitor, nullptr);
            ASSERT_NE(visitor->Movement(), nullptr);
            const Engine::NavMeshAgent& agent = *visitor->Movement()->Agent();
            slowest = std::min(slowest, agent.Speed());
            fastest = std::max(fastest, agent.Speed());
            EXPECT_EQ(agent.StoppingDistance(), c.StoppingDistance);
            EXPECT_EQ(agent.Height(), c.Height);
        }
        // The extra 1e-5 covers float rounding at the very ends of the range.
        EXPECT_GE(slowest, c.Speed - 0.1f - 1e-5f) << "every visitor of a look walks within 0.1 of its speed";
        EXPECT_LE(fastest, c.Speed + 0.1f + 1e-5f);
        EXPECT_EQ(visitor->Id(), c.Id);
        EXPECT_EQ(visitor->GenderType(), c.Gender);

        // The body under "Model" is what the controller bobs and what the renderer draws.
        Engine::Node& root = visitor->GetNode();
        Engine::Node* model = root.FindChild("Model");
        ASSERT_NE(model, nullptr);
        auto* controller = model->GetComponent<Engine::Animator>();
        ASSERT_NE(controller, nullptr);
        EXPECT_GE(model->GetComponentsInChildren<Engine::ShapeRenderer>().size(), 3u);
        auto* full = root.GetComponent<Game::Visitors::Common::FullVisitorAnimation>();
        auto* single = root.GetComponent<Game::Visitors::Common::SingleVisitorAnimation>();
        ASSERT_NE(full, nullptr);
        ASSERT_NE(single, nullptr);
        // Both animation components must point at the animator under "Model"; with another one,
        // walking would leave the drawn body still.
        EXPECT_EQ(full->GetAnimator(), controller);
        EXPECT_EQ(single->GetAnimator(), controller) << "the animations setting switches the same controller";

        bool arrived = false;
        // The callback writes to a local variable, which is safe to capture by reference because
        // the test waits for the arrival before the loop moves on.
        visitor->Movement()->Move(Places::StreetAtDoor, {*visitor, [&arrived] { arrived = true; }});
        // No frame has run since Move, so the flag must be set by the call itself.
        EXPECT_TRUE(controller->GetBool("IsWalk")) << "the movement's animation is the full one";
        ASSERT_TRUE(RunUntil([&] { return arrived; }, 20.0));
        EXPECT_FALSE(controller->GetBool("IsWalk"));
        // Visitors go back only after the walk, while this look's pool still exists.
        for (Engine::Node* node : taken) {
            pool.Return(*node);
        }
    }
}

} // namespace
