#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "support/engine/navigation/NavigationTestSupport.h"

namespace Game::Visitors::Common {
class GlobalVisitorMovement;
class Visitor;
} // namespace Game::Visitors::Common

namespace VisitorTests {

// The navigation test level with the arrival registry of the visitors in place (its two groups
// and the check running), and visitors made like the game's templates: an agent, a turn, the
// movement and the visitor on one node.
class VisitorLevelTest : public NavigationTests::LevelTest {
protected:
    // The designed walk of the test visitors.
    static constexpr float Speed = 3.5f;
    static constexpr float StoppingDistance = 0.1f;

    void SetUp() override;

    Game::Visitors::Common::Visitor& AddVisitor(const std::string& name, Engine::Vector3 position, int id = 0);
    // Fills an inactive node with what AddVisitor gives a visitor (for pools of test visitors).
    static void BuildVisitor(Engine::Node& node, int id = 0);

    Game::Visitors::Common::GlobalVisitorMovement* Global = nullptr;
};

} // namespace VisitorTests
