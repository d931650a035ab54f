/*
 * Follows the on-screen joystick through a drag: hidden, placed under the finger, knob leaning
 * towards the finger, hidden again. Touches are scripted in pixels and shown in canvas units, so
 * the tests also cover a screen where the two differ, and a display that is enabled while a drag
 * is already running.
 */
#include <gtest/gtest.h>

#include "support/control/ControlRig.h"

namespace {

using ControlTests::ControlRig;
using ControlTests::Near;
using Engine::Vector2;

// The centre of a rect in canvas units.
Vector2 Centre(const Engine::RectTransform& rect) { return rect.Rect().Center(); }

TEST(TouchControlDisplay, TheBaseAppearsUnderTheTouchAndTheKnobLeansNoFartherThanTheRadius) {
    struct Case {
        const char* name;
        Vector2 drag;
        Vector2 knob;
    };
    // The knob's radius is 100 units. A drag of (300, 400) is 500 long, so it is scaled by 100 /
    // 500 to (60, 80), which keeps its direction; (-60, 80) is exactly 100 long and passes
    // unchanged.
    const Case cases[] = {
        {"300 to the right", {300.0f, 0.0f}, {100.0f, 0.0f}},
        {"40 down, inside the radius", {0.0f, -40.0f}, {0.0f, -40.0f}},
        {"300 by 400", {300.0f, 400.0f}, {60.0f, 80.0f}},
        {"exactly the radius", {-60.0f, 80.0f}, {-60.0f, 80.0f}},
        {"no move at all", {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlRig rig;
        ASSERT_FALSE(rig.JoystickShown()) << "the joystick is hidden until a drag begins";
        const Vector2 start(700.0f, 500.0f);
        rig.input.BeginTouch(0, start);
        rig.Step();
        ASSERT_TRUE(rig.JoystickShown());
        EXPECT_TRUE(Near(Centre(*rig.base), start)) << "the base must sit where the finger went down";
        EXPECT_TRUE(Near(rig.knob->AnchoredPosition(), Vector2::Zero())) << "the knob starts at the centre";

        rig.input.MoveTouch(0, start + c.drag);
        rig.Step();
        EXPECT_TRUE(Near(rig.knob->AnchoredPosition(), c.knob));
        EXPECT_TRUE(Near(Centre(*rig.base), start)) << "the base stays put during the drag";

        rig.input.EndTouch(0, start + c.drag);
        rig.Step();
        EXPECT_FALSE(rig.JoystickShown()) << "the joystick hides when the finger is lifted";
    }
}

TEST(TouchControlDisplay, FollowsTheFingerInCanvasUnitsOnADenseScreen) {
    ControlRig rig;
    rig.canvas->SetScreenSize(2160.0f, 3840.0f); // two pixels per canvas unit
    const Vector2 start(1000.0f, 1600.0f);
    rig.input.BeginTouch(0, start);
    rig.Step();
    EXPECT_TRUE(Near(Centre(*rig.base), start * 0.5f)) << "the base must sit under the finger on the canvas";
    // The move is kept below the radius on purpose: an offset left in pixels would be 80, which
    // the limit of 100 would not cut down, so a missing conversion shows.
    rig.input.MoveTouch(0, start + Vector2(0.0f, 80.0f));
    rig.Step();
    EXPECT_TRUE(Near(rig.knob->AnchoredPosition(), {0.0f, 40.0f}))
        << "80 pixels are 40 canvas units: the knob must stay under the finger";
}

TEST(TouchControlDisplay, AJoystickDisplayEnabledDuringADragShowsIt) {
    ControlRig rig;
    rig.display->SetEnabled(false);
    rig.input.BeginTouch(0, {600.0f, 600.0f});
    rig.Step();
    EXPECT_FALSE(rig.JoystickShown()) << "a disabled display shows nothing";
    rig.display->SetEnabled(true);
    // No frame runs between enabling and this check, so the display has to read the state of the
    // running drag when it is enabled and cannot wait for the next touch event.
    EXPECT_TRUE(rig.JoystickShown()) << "enabled mid-drag, the display must catch up";
    EXPECT_TRUE(Near(Centre(*rig.base), {600.0f, 600.0f}));
}

} // namespace
