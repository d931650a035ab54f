/*
 * Lays out a street on which a sender brings visitors in at a flow the test picks. SetUp makes
 * what does not vary: the creator, the parent for its visitors and the spawn way. A test then adds
 * its end ways and calls MakeSender, which builds the way group and the sender from the names
 * gathered so far. An end way added after that is not in the group.
 */
#include "support/visitors/flow/FlowStreetTest.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/flow/VisitorSender.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/AdvancedWayGroup.h"

namespace FlowTests {

void FlowStreetTest::SetUp() {
    WayLevelTest::SetUp();
    // A fixed seed makes the shared random draws repeat from run to run.
    Engine::Random::Shared().Seed(5);
    // Made before the creator, whose _parentVisitors field refers to it by this name.
    Level->CreateNode("Visitors");
    Creator = &Add<Game::Visitors::VisitorCreator>(
        "Creator", R"({"_visitorTemplates": ["Visitors/Shopper", "Visitors/Kid"], "_parentVisitors": "Visitors"})");
    Creator->GetNode().SetPosition(WayTests::Street::At(-18.0f));
    Add<Game::Ways::AdvancedWay>("Sidewalk", "{}", {WayTests::Street::At(-18.0f), WayTests::Street::At(-12.0f)});
}

void FlowStreetTest::AddEndWay(const std::string& name, std::initializer_list<Engine::Vector3> points) {
    Add<Game::Ways::AdvancedWay>(name, "{}", points);
    _endWays.push_back(name);
}

Game::Visitors::VisitorSender& FlowStreetTest::MakeSender(double flow) {
    std::string ends;
    for (const std::string& name : _endWays) {
        // Builds the inside of a JSON array: "Sidewalk" and "Shop" become "Sidewalk", "Shop",
        // quotes included. Names go in unescaped, so they must hold no quote or backslash.
        ends += (ends.empty() ? "\"" : ", \"") + name + "\"";
    }
    Streets =
        &Add<Game::Ways::AdvancedWayGroup>("Streets", R"({"_spawnWays": ["Sidewalk"], "_endWays": [)" + ends + "]}");
    // Set before Init, so the sender starts with the flow asked for.
    Flow.Set(flow);
    Sender = &Add<Game::Visitors::VisitorSender>("Sender", R"({"_wayGroup": "Streets", "_visitorCreator": "Creator"})");
    Sender->Init(Flow, FlowUpperEnd);
    return *Sender;
}

std::size_t FlowStreetTest::Active() { return Creator->ActiveCount(); }

// Parked plus taken: a visitor moving between the two parents leaves the sum unchanged, while a
// newly built one raises it.
std::size_t FlowStreetTest::Made() {
    // Everything under the creator's node is parked; taken visitors stand under "Visitors".
    return Creator->GetNode().ChildCount() + Level->Find("Visitors")->ChildCount();
}

} // namespace FlowTests
