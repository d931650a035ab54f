/*
 * Turns a visitor's walk into a list of destinations that a test can compare. The header's
 * Destinations calls Record while it waits and once more at the end, and SamePlaces then checks
 * the list against the expected points. SetFields serves the header's Add, which calls it while
 * the new node is still inactive.
 */
#include "support/visitors/ways/WayLevelTest.h"

#include <sstream>

#include "engine/navigation/NavMeshAgent.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace WayTests {

void WayLevelTest::SetFields(Engine::Component& component, const std::string& fields) {
    const Engine::DataValue values = Engine::DataValue::Parse(fields);
    for (const std::string& key : values.Keys()) {
        Engine::FieldAccess::Set(component, key, *values.Find(key));
    }
}

void WayLevelTest::Record(Game::Visitors::Common::Visitor& visitor, std::vector<Engine::Vector3>& seen) {
    const Engine::NavMeshAgent& agent = *visitor.Movement()->Agent();
    if (!agent.HasPath()) {
        return;
    }
    const Engine::Vector3 destination = agent.Destination();
    // Sampling repeats every frame, so an unchanged destination must not be added again. Only the
    // last entry is compared, so going A, B, A records three places.
    if (seen.empty() || NavigationTests::FlatDistance(seen.back(), destination) > 0.01f) {
        seen.push_back(destination);
    }
}

namespace {

std::string Show(const std::vector<Engine::Vector3>& places) {
    std::ostringstream out;
    out << "[";
    for (std::size_t i = 0; i < places.size(); ++i) {
        out << (i > 0 ? ", " : "") << "(" << places[i].x << ", " << places[i].z << ")";
    }
    out << "]";
    return out.str();
}

} // namespace

::testing::AssertionResult SamePlaces(const std::vector<Engine::Vector3>& actual,
                                      const std::vector<Engine::Vector3>& expected) {
    bool same = actual.size() == expected.size();
    // `same` starts as the size check, so lists of different length skip the loop and expected[i]
    // stays in range.
    for (std::size_t i = 0; same && i < actual.size(); ++i) {
        same = NavigationTests::FlatDistance(actual[i], expected[i]) <= 0.3f;
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "went to " << Show(actual) << ", expected " << Show(expected);
}

} // namespace WayTests
