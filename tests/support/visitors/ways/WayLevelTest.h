#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "support/visitors/VisitorLevelTest.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace WayTests {

// Places on the test level's street (z = -12, x from -20 to 20) and around the building.
namespace Street {
constexpr Engine::Vector3 At(float x, float z = -12.0f) { return {x, 0.0f, z}; }
} // namespace Street

// Ways built on the navigation test level: each way is a root node whose children "P0", "P1",
// ... are its points; its fields are given as the JSON a scene file would hold, and it wakes
// once they are all set.
class WayLevelTest : public VisitorTests::VisitorLevelTest {
protected:
    // A component of type T on a new root node, with its fields from a JSON object and, when
    // `points` are given, point children and its "_points" list.
    template <typename T>
    T& Add(const std::string& name, const std::string& fields = "{}",
           std::initializer_list<Engine::Vector3> points = {}) {
        Engine::Node& node = Level->CreateNode(name);
        node.SetActive(false);
        Engine::DataValue paths = Engine::DataValue::Array();
        int index = 0;
        for (const Engine::Vector3 point : points) {
            const std::string child = "P" + std::to_string(index++);
            node.CreateChild(child).SetPosition(point);
            paths.Append("./" + child);
        }
        auto& component = node.template AddComponent<T>();
        if (points.size() > 0) {
            Engine::FieldAccess::Set(component, "_points", paths);
        }
        SetFields(component, fields);
        node.SetActive(true);
        return component;
    }

    static void SetFields(Engine::Component& component, const std::string& fields);

    // The destinations the visitor's agent was given, in order, while `done` did not hold
    // (checked every frame for at most `seconds`).
    template <typename F>
    std::vector<Engine::Vector3> Destinations(Game::Visitors::Common::Visitor& visitor, F done, double seconds) {
        std::vector<Engine::Vector3> seen;
        RunUntil(
            [&] {
                Record(visitor, seen);
                return done();
            },
            seconds);
        Record(visitor, seen);
        return seen;
    }

    static void Record(Game::Visitors::Common::Visitor& visitor, std::vector<Engine::Vector3>& seen);
};

// Flat distances within 0.3 m, point by point, with a message that shows both lists.
::testing::AssertionResult SamePlaces(const std::vector<Engine::Vector3>& actual,
                                      const std::vector<Engine::Vector3>& expected);

} // namespace WayTests
