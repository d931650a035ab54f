/*
 * Pays a closed shelf open and follows the scale of the node that its appearing grows, from zero
 * to full size. The fixture wires the appearing to the shelf before the shelf is initialised, and
 * the same test runs once with a separate body as target and once with the shelf's own node.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/math/Vector3.h"
#include "support/world/StoreRig.h"
#include "world/common/EntityAppearing.h"

namespace {

using Game::GameWorld::EntityAppearing;
using WorldRig::Frame;

struct AppearingCase {
    const char* Name;
    // The appearing grows a body of the shelf, or the shelf's node itself when it names none.
    bool HasTarget;
};

// Shelf 2 of the small store (price 1000) with its appearing; the player pays it open.
class ShelfAppearing : public WorldRig::Store, public ::testing::WithParamInterface<AppearingCase> {
protected:
    Engine::Node* grown = nullptr;

    void SetUp() override {
        Store::SetUp();
        Build(2000.0);
        Engine::Node& shelf = Shelf(2).GetNode();
        Engine::Node& body = shelf.CreateChild("Body");
        auto& appearing = shelf.AddComponent<EntityAppearing>();
        if (GetParam().HasTarget) {
            SetRef(appearing, "_target", body);
        }
        // Mirrors the choice the component has to make: without a target it falls back to the node
        // it sits on.
        grown = GetParam().HasTarget ? &body : &shelf;
        SetRef(Shelf(2), "_shelfAppearing", shelf);
        Shelf(2).Init(ShelfState(2));
    }

    float Scale() const { return grown->LocalScale().x; }
};

TEST_P(ShelfAppearing, APaidOpenShelfGrowsFromNothingToFullSizeInAQuarterOfASecond) {
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "a closed shelf stands as it is";
    ShelfState(2).FillOpener().Add(1000.0);
    ASSERT_TRUE(ShelfState(2).IsOpen());
    // No frame has run since the payment, so the zero scale must be set within the opening call
    // itself.
    EXPECT_EQ(grown->LocalScale(), Engine::Vector3::Zero()) << "it starts from nothing at once";
    // Half of the 0.25 s, so the scale must lie strictly between the two ends.
    Run(0.125);
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(grown->LocalScale().y, Scale()) << "it grows evenly";
    // The other half plus one frame, which carries the clock past the end of the growth.
    Run(0.125 + Frame);
    EXPECT_EQ(grown->LocalScale(), Engine::Vector3::One());
    if (GetParam().HasTarget) {
        EXPECT_EQ(Shelf(2).GetNode().LocalScale(), Engine::Vector3::One()) << "only the target grows";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, ShelfAppearing,
                         ::testing::Values(AppearingCase{"Body", true}, AppearingCase{"OwnNode", false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
