/*
 * Sets up the level that visitor tests run in and makes the visitors themselves. SetUp builds one
 * arrival registry with two groups and leaves it in Global, where derived fixtures read it.
 * AddVisitor makes a node, lets BuildVisitor put the parts on it, and wakes it. Registry and
 * visitors follow the same pattern: add components to a sleeping node, set their fields by name,
 * then activate.
 */
#include "support/visitors/VisitorLevelTest.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldAccess.h"
#include "game/GameComponents.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace VisitorTests {

using Game::Visitors::Common::GlobalVisitorMovement;
using Game::Visitors::Common::GlobalVisitorMovementGroup;
using Game::Visitors::Common::RotationMovement;
using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorMovement;

void VisitorLevelTest::SetUp() {
    LevelTest::SetUp();
    Zelt::RegisterGameComponents();
    Engine::Node& node = Level->CreateNode("Visitor movement");
    // Kept asleep while the group paths are set, so the registry does not wake with empty
    // references.
    node.SetActive(false);
    node.CreateChild("First").AddComponent<GlobalVisitorMovementGroup>();
    node.CreateChild("Second").AddComponent<GlobalVisitorMovementGroup>();
    Global = &node.AddComponent<GlobalVisitorMovement>();
    Engine::FieldAccess::Set(*Global, "_firstGroup", "./First");
    Engine::FieldAccess::Set(*Global, "_secondGroup", "./Second");
    node.SetActive(true);
    // Init comes last, once both groups are linked and the node is active.
    Global->Init();
}

Visitor& VisitorLevelTest::AddVisitor(const std::string& name, Engine::Vector3 position, int id) {
    Engine::Node& node = Level->CreateNode(name);
    node.SetActive(false);
    // Placed before waking, so the agent starts at this position and not at the node's default
    // one.
    node.SetPosition(position);
    BuildVisitor(node, id);
    node.SetActive(true);
    return *node.GetComponent<Visitor>();
}

void VisitorLevelTest::BuildVisitor(Engine::Node& node, int id) {
    auto& agent = node.AddComponent<Engine::NavMeshAgent>();
    agent.SetRadius(0.3f);
    agent.SetSpeed(Speed);
    agent.SetStoppingDistance(StoppingDistance);
    node.AddComponent<RotationMovement>();
    auto& movement = node.AddComponent<VisitorMovement>();
    // The path "." means this same node: the agent and the rotation are already on it when the
    // movement's fields name them.
    Engine::FieldAccess::Set(movement, "_agent", ".");
    Engine::FieldAccess::Set(movement, "_rotationMovement", ".");
    auto& visitor = node.AddComponent<Visitor>();
    Engine::FieldAccess::Set(visitor, "_movement", ".");
    Engine::FieldAccess::Set(visitor, "_id", id);
}

} // namespace VisitorTests
