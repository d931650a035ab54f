/*
 * Checks that a display writes a capacity as "value/maximum" and keeps it current by listening to
 * the capacity's two change events. The trackers live in a base class of the fixture, the displays
 * on nodes in the scene, and a recording text on the same node catches what is written. Besides
 * the text, the cases count event listeners: one while a display follows a tracker, and none once
 * it has been destroyed or given another.
 */
#include <gtest/gtest.h>

#include "common/capacity/IntCapacityTracker.h"
#include "common/capacity/IntCapacityTrackerGroup.h"
#include "common/capacity/IntValueCapacityTracker.h"
#include "common/values/IntValue.h"
#include "support/ui/WidgetRig.h"
#include "ui/displays/CapacityTrackerDisplay.h"
#include "ui/displays/IntValueCapacityTrackerDisplay.h"

namespace {

using WidgetRig::RecordingText;
using namespace Zelt::Common::Capacity;
using Zelt::Common::Values::IntValue;

// What the displays follow, outliving the scene (a base listed before the fixture).
struct Shelves {
    IntCapacityTracker front{3, 10};
    IntCapacityTracker back{2, 5};
    IntValue onShelf{4};
    IntValue room{7};
    // Built from the two values above, so it must stay declared after them: members are
    // initialised in order of declaration and destroyed in reverse.
    IntValueCapacityTracker products{onShelf, room};
};

class CapacityDisplays : protected Shelves, public WidgetRig::Fixture {
protected:
    // A display of type D writing to a text on its own node, left asleep.
    template <typename D>
    D& MakeDisplay(Engine::Node& node) {
        // The text is added to the display's own node, which is why the field can be "." and why
        // TextOf finds it through the display.
        node.AddComponent<RecordingText>();
        auto& display = node.AddComponent<D>();
        Set(display, "_capacityDisplay", ".");
        return display;
    }
    static RecordingText& TextOf(const Engine::Component& display) {
        return *display.GetNode().GetComponent<RecordingText>();
    }
};

TEST_F(CapacityDisplays, ShowTheCapacityWhenEnabledAndAtEveryChangeOfEitherNumber) {
    Engine::Node& node = Dormant("Counter");
    auto& display = MakeDisplay<CapacityTrackerDisplay>(node);
    display.Init(front);
    EXPECT_EQ(TextOf(display).Writes, 0) << "nothing is shown before the display is enabled";
    Wake(node);
    EXPECT_EQ(TextOf(display).Value, "3/10");

    // Both calls take a difference, not a new total: 3 + 2 = 5, then 10 + 2 = 12.
    front.ChangeValue(2);
    EXPECT_EQ(TextOf(display).Value, "5/10");
    front.ChangeMaxValue(2);
    EXPECT_EQ(TextOf(display).Value, "5/12");

    display.SetEnabled(false);
    front.ChangeValue(1);
    EXPECT_EQ(TextOf(display).Value, "5/12") << "a disabled display does not follow";
    display.SetEnabled(true);
    EXPECT_EQ(TextOf(display).Value, "6/12") << "enabling shows the capacity again";
    // Still one listener after disabling and enabling; a second one would make the display write
    // twice for each change.
    EXPECT_EQ(front.ValueChanged().Count(), 1u);
}

TEST_F(CapacityDisplays, AnotherCapacityGivenWhileShownReplacesTheFirst) {
    Engine::Node& node = Dormant("Counter");
    auto& display = MakeDisplay<CapacityTrackerDisplay>(node);
    Wake(node);
    display.Init(front);
    EXPECT_EQ(TextOf(display).Value, "3/10") << "Init while enabled shows at once";

    // The group adds up its members: 3 + 2 = 5 for the value and 10 + 5 = 15 for the maximum. The
    // display was following the front shelf directly, and that listener must go when the group
    // takes its place, leaving just the group's own.
    IntCapacityTrackerGroup group;
    group.AddTrackable(front, true);
    group.AddTrackable(back, true);
    display.Init(group);
    EXPECT_EQ(TextOf(display).Value, "5/15");
    EXPECT_EQ(front.ValueChanged().Count(), 1u) << "only the group follows the front shelf now";
    back.ChangeValue(1);
    EXPECT_EQ(TextOf(display).Value, "6/15");
    Engine::DestroyImmediate(node); // before the local group goes
    EXPECT_EQ(group.ValueChanged().Count(), 0u);
}

TEST_F(CapacityDisplays, IntValueCapacityTrackerDisplayFollowsBothValues) {
    Engine::Node& node = Dormant("Products");
    auto& display = MakeDisplay<IntValueCapacityTrackerDisplay>(node);
    display.Init(products);
    Wake(node);
    EXPECT_EQ(TextOf(display).Value, "4/7");
    // The display hears of changes made to the plain values, without any call on the tracker that
    // joins them.
    onShelf.Set(5);
    EXPECT_EQ(TextOf(display).Value, "5/7");
    room.Set(9);
    EXPECT_EQ(TextOf(display).Value, "5/9");
    Engine::DestroyImmediate(node);
    EXPECT_EQ(products.ValueChanged().Count(), 0u);
    EXPECT_EQ(products.MaxValueChanged().Count(), 0u);
}

} // namespace
