/*
 * Steps a scene with one box trigger and one solid circle, then inspects the debug lines recorded:
 * their number under three settings of the two drawing switches, then their colour and geometry.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/DebugDraw.h"
#include "support/engine/physics/PhysicsTestSupport.h"

namespace {

using Engine::DebugDraw;
using Engine::Vector3;

class PhysicsDebugDraw : public PhysicsTests::PhysicsFixture {
protected:
    void TearDown() override {
        // Both switches are static and would otherwise stay as the last case left them.
        DebugDraw::SetEnabled(false);
        Engine::PhysicsWorld::SetDebugDraw(true);
        PhysicsFixture::TearDown();
    }
};

TEST_F(PhysicsDebugDraw, DrawsEveryColliderWhileBothSwitchesAreOn) {
    BoxTrigger("Area", {3.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    auto& pillar = NodeAt("Pillar", {0.0f, 0.0f, 4.0f}).AddComponent<Engine::CircleCollider>();
    pillar.SetRadius(2.0f);
    struct Case {
        const char* Name;
        bool DebugDrawOn;
        bool PhysicsOn;
        std::size_t Lines;
    };
    // A box has 12 edges, a circle 24 segments.
    const Case cases[] = {
        {"both on", true, true, 36u}, {"physics drawing off", true, false, 0u}, {"debug drawing off", false, true, 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DebugDraw::SetEnabled(c.DebugDrawOn);
        Engine::PhysicsWorld::SetDebugDraw(c.PhysicsOn);
        Steps(1);
        // An exact count also shows that lines from earlier steps do not pile up.
        EXPECT_EQ(DebugDraw::Lines().size(), c.Lines);
    }

    // The last case left debug drawing off.
    DebugDraw::SetEnabled(true);
    Engine::PhysicsWorld::SetDebugDraw(true);
    Steps(1);
    bool circleOnItsRadius = true;
    int triggerLines = 0;
    // Relies on the area, which was created first, being drawn first. If the circle came first,
    // its 24 lines would be counted below instead of 12.
    const Engine::Color triggerColor = DebugDraw::Lines()[0].LineColor;
    for (const DebugDraw::LineItem& line : DebugDraw::Lines()) {
        if (line.LineColor == triggerColor) {
            ++triggerLines;
            continue;
        }
        const Vector3 offset = line.From - Vector3{0.0f, 0.0f, 4.0f};
        circleOnItsRadius = circleOnItsRadius && std::fabs(offset.Magnitude() - 2.0f) < 1e-4f;
    }
    EXPECT_EQ(triggerLines, 12) << "triggers are drawn in a colour of their own";
    EXPECT_TRUE(circleOnItsRadius) << "the circle is drawn around its centre at its radius";
}

} // namespace
