/*
 * Checks how keys, a finger and the mouse become the one direction the character walks in. In each
 * frame an active keyboard wins and ends any drag; otherwise the drag's direction on screen is
 * turned into a floor direction of full length; and a lock ends the drag and gives zero. Scripted
 * input arrives with the next Step, so the tests script, step and then read. A drag needs two
 * frames before it steers, one to start and one to move.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/input/Key.h"
#include "support/control/ControlRig.h"

namespace {

using ControlTests::ControlRig;
using ControlTests::Near;
using ControlTests::ScreenRight;
using ControlTests::ScreenUp;
using Engine::Key;
using Engine::Vector2;
using Engine::Vector3;

TEST(KeyboardControl, DiagonalsAreNotFasterAndSmallDeflectionsDoNotCount) {
    struct Case {
        const char* name;
        float horizontal;
        float vertical;
        Vector3 magnitude;
        bool active;
    };
    // Right and up has length 1.414, so it is scaled back to 1, or 0.7071 per axis; (0.3, -0.4)
    // has length 0.5 and is left alone. The threshold is exclusive: 0.1 is not yet active.
    // Magnitude keeps the faint value even then, so a reader has to ask IsActive before using it.
    const Case cases[] = {
        {"right and up", 1.0f, 1.0f, {0.70710677f, 0.0f, 0.70710677f}, true},
        {"left alone", -1.0f, 0.0f, {-1.0f, 0.0f, 0.0f}, true},
        {"a faint push on one axis", 0.05f, 0.0f, {0.05f, 0.0f, 0.0f}, false},
        {"exactly the threshold", 0.0f, 0.1f, {0.0f, 0.0f, 0.1f}, false},
        {"half way, kept as it is", 0.3f, -0.4f, {0.3f, 0.0f, -0.4f}, true},
        {"nothing", 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}, false},
    };
    // One rig serves all the cases, so a result left over from the case before would show, most
    // clearly in the last one, which expects nothing.
    ControlRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.keyboard->ChangeMagnitude(c.horizontal, c.vertical);
        EXPECT_TRUE(Near(rig.keyboard->Magnitude(), c.magnitude));
        EXPECT_EQ(rig.keyboard->IsActive(), c.active);
    }
}

TEST(MovementInputControl, ArrowKeysSteerInWorldAxesAndEndADrag) {
    ControlRig rig;
    // The drag is started first so that the key press has something to end.
    rig.input.BeginTouch(0, ControlRig::OnField);
    rig.Step();
    ASSERT_TRUE(rig.touch->IsTouchActive());

    rig.input.Press(Key::RightArrow);
    rig.input.Press(Key::UpArrow);
    rig.Step();
    EXPECT_TRUE(rig.control->IsActive());
    EXPECT_TRUE(Near(rig.control->Magnitude(), {0.70710677f, 0.0f, 0.70710677f}))
        << "keys steer along world x and z whatever the camera does, and a diagonal is not faster";
    EXPECT_FALSE(rig.touch->IsTouchActive()) << "a key press must end the drag in progress";
    EXPECT_FALSE(rig.JoystickShown());

    // The finger is still down after the keys go up, yet steering does not resume: a drag that was
    // ended needs a new touch to start again.
    rig.input.Release(Key::RightArrow);
    rig.input.Release(Key::UpArrow);
    rig.Step();
    EXPECT_FALSE(rig.control->IsActive()) << "released keys (and a finger that no longer drags) stand still";
    EXPECT_TRUE(Near(rig.control->Magnitude(), Vector3::Zero()));
}

TEST(MovementInputControl, AFaintAxisLeavesTheDragInCharge) {
    ControlRig rig(/*stick=*/true);
    // The deflection of 0.05 lies below the keyboard's threshold of 0.1, so the keyboard neither
    // steers nor ends the drag.
    rig.stick->Horizontal = 0.05f;
    rig.input.BeginTouch(0, ControlRig::OnField);
    rig.Step();
    rig.input.MoveTouch(0, ControlRig::OnField + Vector2(0.0f, 50.0f));
    rig.Step();
    EXPECT_FALSE(rig.keyboard->IsActive());
    EXPECT_TRUE(rig.control->IsActive());
    EXPECT_TRUE(Near(rig.control->Magnitude(), ScreenUp)) << "the touch must take over from a resting stick";
    EXPECT_TRUE(rig.touch->IsTouchActive()) << "a faint axis must not end the drag";
}

TEST(MovementInputControl, AnyDragIsFullSpeedInTheDirectionTheCameraSees) {
    struct Case {
        const char* name;
        Vector2 drag;
        Vector3 magnitude;
        bool active;
    };
    // One pixel and 400 pixels give the same unit length, so the length of a drag sets no speed. A
    // drag of zero length has no direction, and so the control is inactive with a zero magnitude.
    const Case cases[] = {
        {"one pixel right", {1.0f, 0.0f}, ScreenRight, true},
        {"far to the left", {-400.0f, 0.0f}, -ScreenRight, true},
        {"a little up: the camera looks down, only the floor part counts", {0.0f, 3.0f}, ScreenUp, true},
        {"down", {0.0f, -250.0f}, -ScreenUp, true},
        {"back to the start point", {0.0f, 0.0f}, Vector3::Zero(), false},
    };
    for (const bool mouse : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mouse ? "mouse: " : "finger: ") + c.name);
            ControlRig rig;
            const Vector2 to = ControlRig::OnField + c.drag;
            if (mouse) {
                // The pointer is moved before the button goes down, so the press starts on the
                // field and becomes the start point of the drag.
                rig.input.MoveMouse(ControlRig::OnField);
                rig.input.PressMouseButton(0);
                rig.Step();
                rig.input.MoveMouse(to);
            } else {
                rig.input.BeginTouch(3, ControlRig::OnField);
                rig.Step();
                rig.input.MoveTouch(3, to);
            }
            // The move is scripted by now but no frame has delivered it, so this still reads the
            // frame in which the drag started.
            EXPECT_FALSE(rig.control->IsActive()) << "the frame a drag starts does not move yet";
            EXPECT_TRUE(rig.touch->IsTouchActive());
            rig.Step();
            EXPECT_EQ(rig.control->IsActive(), c.active);
            EXPECT_TRUE(Near(rig.control->Magnitude(), c.magnitude));
            rig.Step(); // held still at the new place: the direction holds
            EXPECT_TRUE(Near(rig.control->Magnitude(), c.magnitude)) << "a resting finger or button must keep steering";
        }
    }
}

TEST(MovementInputControl, APressOnAControlStartsNoDrag) {
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "finger");
        ControlRig rig;
        int clicks = 0;
        const Engine::EventHandle handle = rig.button->Clicked().Add([&clicks] { ++clicks; });
        if (mouse) {
            rig.input.MoveMouse(ControlRig::OnButton);
            rig.input.PressMouseButton(0);
        } else {
            rig.input.BeginTouch(0, ControlRig::OnButton);
        }
        rig.Step();
        EXPECT_FALSE(rig.touch->IsTouchActive()) << "a press on a button is the button's";
        EXPECT_FALSE(rig.JoystickShown());

        // Sliding off the button onto the field is still the button's press, not a drag.
        if (mouse) {
            rig.input.MoveMouse(ControlRig::OnField);
        } else {
            rig.input.MoveTouch(0, ControlRig::OnField);
        }
        // Two frames are needed: the first delivers the slide onto the field, and a drag wrongly
        // started there would not steer until the second.
        rig.Step();
        rig.Step();
        EXPECT_FALSE(rig.control->IsActive()) << "the character moved without a drag";
        EXPECT_FALSE(rig.touch->IsTouchActive());
        rig.button->Clicked().Remove(handle);
    }
}

TEST(MovementInputControl, AFingerLiftedOverAControlEndsTheDragOneFrameLater) {
    ControlRig rig;
    rig.input.BeginTouch(0, ControlRig::OnField);
    rig.Step();
    rig.input.MoveTouch(0, ControlRig::OnField + Vector2(100.0f, 0.0f));
    rig.Step();
    ASSERT_TRUE(rig.control->IsActive());

    // The button is only passed over here; the drag began on the field, so it survives and keeps
    // the direction of the earlier move to the right.
    rig.input.MoveTouch(0, ControlRig::OnButton);
    rig.Step();
    EXPECT_TRUE(Near(rig.control->Magnitude(), ScreenRight)) << "over a control the drag holds its last direction";
    rig.input.EndTouch(0, ControlRig::OnButton);
    // The drag does not see a lift that happens over a control, so it outlasts this frame and ends
    // in the next one, which finds no finger at all.
    rig.Step();
    EXPECT_TRUE(rig.touch->IsTouchActive()) << "the lift over the button is the button's";
    EXPECT_TRUE(rig.control->IsActive());

    rig.Step(); // no finger any more
    EXPECT_FALSE(rig.touch->IsTouchActive()) << "the drag must end once no finger is left";
    EXPECT_FALSE(rig.control->IsActive());
    EXPECT_FALSE(rig.JoystickShown());
}

TEST(MovementInputControl, TwoFingersFallBackToTheMouse) {
    ControlRig rig;
    rig.input.BeginTouch(0, ControlRig::OnField);
    rig.Step();
    rig.input.MoveTouch(0, ControlRig::OnField + Vector2(0.0f, 80.0f));
    rig.Step();
    ASSERT_TRUE(rig.control->IsActive());

    rig.input.BeginTouch(1, ControlRig::OnField + Vector2(-200.0f, 0.0f));
    // The touch path steers with a single finger only. A second one hands the frame to the mouse
    // path, and as no button is held there, the running drag ends.
    rig.Step();
    EXPECT_FALSE(rig.touch->IsTouchActive()) << "with two fingers and no mouse button the drag must end";
    EXPECT_FALSE(rig.control->IsActive());

    rig.input.MoveTouch(0, ControlRig::OnField + Vector2(300.0f, 0.0f));
    rig.Step();
    EXPECT_FALSE(rig.touch->IsTouchActive()) << "two fingers must not steer";

    // Both fingers stay down while the mouse starts a drag of its own: the first frame takes the
    // press, the second steers by the move of 5 pixels to the left.
    rig.input.MoveMouse(ControlRig::OnField);
    rig.input.PressMouseButton(0);
    rig.Step();
    rig.input.MoveMouse(ControlRig::OnField + Vector2(-5.0f, 0.0f));
    rig.Step();
    EXPECT_TRUE(rig.touch->IsTouchActive()) << "the mouse path must be read with two fingers down";
    EXPECT_TRUE(Near(rig.control->Magnitude(), -ScreenRight));
}

TEST(MovementInputControl, EveryLockStopsTheCharacterAndHidesTheJoystick) {
    // The three conditions that make the updater raise its locked event in place of the normal
    // one.
    enum class Lock { Locked, WindowShown, InputOff };
    struct Case {
        const char* name;
        Lock lock;
    };
    const Case cases[] = {
        {"locked", Lock::Locked}, {"a window is shown", Lock::WindowShown}, {"input switched off", Lock::InputOff}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlRig rig;
        rig.input.BeginTouch(0, ControlRig::OnField);
        rig.Step();
        rig.input.MoveTouch(0, ControlRig::OnField + Vector2(40.0f, 0.0f));
        rig.Step();
        ASSERT_TRUE(rig.control->IsActive());
        ASSERT_TRUE(rig.JoystickShown());

        // The lock is set between two frames, together with a further move of the finger. A
        // control that handled the move before the lock would still be walking after the next
        // Step.
        switch (c.lock) {
        case Lock::Locked:
            rig.updater->SetIsLocked(true);
            break;
        case Lock::WindowShown:
            rig.windows.Shown = true;
            break;
        case Lock::InputOff:
            Zelt::ZeltInput::SetIsEnabled(false);
            break;
        }
        rig.input.MoveTouch(0, ControlRig::OnField + Vector2(0.0f, 90.0f));
        rig.Step();
        EXPECT_FALSE(rig.control->IsActive());
        EXPECT_TRUE(Near(rig.control->Magnitude(), Vector3::Zero()));
        EXPECT_FALSE(rig.touch->IsTouchActive());
        EXPECT_FALSE(rig.JoystickShown()) << "the joystick must hide at once";

        // The drag is already over, so this key tests the lock on its own, and it is released
        // again so that it cannot steer once the lock is lifted.
        rig.input.Press(Key::LeftArrow);
        rig.Step();
        EXPECT_FALSE(rig.control->IsActive()) << "keys must not steer through a lock";
        rig.input.Release(Key::LeftArrow);

        // Lifted: the finger that is still down started its drag before the lock; it must be
        // put down again.
        rig.updater->SetIsLocked(false);
        // All three conditions are cleared whichever one was set, so one block serves every case.
        rig.windows.Shown = false;
        Zelt::ZeltInput::SetIsEnabled(true);
        // The finger moves from 90 above the start point to 90 below it, which gives a drag that
        // had resumed a clear direction to report.
        rig.input.MoveTouch(0, ControlRig::OnField + Vector2(0.0f, -90.0f));
        rig.Step();
        EXPECT_FALSE(rig.control->IsActive()) << "a drag ended by the lock came back by itself";
    }
}

TEST(MovementInputControl, ADisabledControlStandsStillAndListensToNothing) {
    ControlRig rig;
    rig.input.Press(Key::D);
    rig.Step();
    ASSERT_TRUE(rig.control->IsActive());
    rig.control->SetEnabled(false);
    // No frame has run since SetEnabled, so switching off must itself clear the direction and drop
    // both subscriptions; afterwards no updater event could do it.
    EXPECT_FALSE(rig.control->IsActive()) << "a control switched off mid-walk must not leave the character walking";
    EXPECT_EQ(rig.updater->Updated().Count(), 0u);
    EXPECT_EQ(rig.updater->LockUpdated().Count(), 0u);
    rig.Step();
    EXPECT_FALSE(rig.control->IsActive());
    rig.control->SetEnabled(true);
    // D has been held all along. Enabling subscribes again, and the next frame reads the key that
    // is still down, giving +x at full length without a new press.
    rig.Step();
    EXPECT_TRUE(rig.control->IsActive());
    EXPECT_TRUE(Near(rig.control->Magnitude(), {1.0f, 0.0f, 0.0f}));
}

} // namespace
