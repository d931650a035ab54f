/*
 * Checks the static input switch ZeltInput and the ControlUpdater, which turns it on and chooses
 * one event per frame. The switch hides mouse buttons and touches from readers but leaves the
 * mouse position readable. The switch and its event outlive a test, so the tests that use them
 * directly put the switch back off and remove the handler they added.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "support/control/ControlRig.h"

namespace {

using ControlTests::ControlRig;
using Engine::Vector2;
using Zelt::ZeltInput;

TEST(ZeltInput, StartsOffAndReadsNoPointerUntilSwitchedOn) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    std::vector<bool> changes;
    // The handler writes to a local vector through a reference while the event is static, so it
    // has to be removed before this test returns.
    const Engine::EventHandle handle = ZeltInput::EnableStateChanged().Add([&](bool on) { changes.push_back(on); });

    ASSERT_FALSE(ZeltInput::IsEnabled());
    input.MoveMouse({30, 40});
    input.PressMouseButton(0);
    input.BeginTouch(5, {10, 10});
    driver.Step();
    EXPECT_EQ(ZeltInput::MousePosition(), Vector2(30, 40)) << "the pointer position is always readable";
    EXPECT_FALSE(ZeltInput::GetMouseButtonDown(0));
    EXPECT_FALSE(ZeltInput::GetMouseButton(0));
    EXPECT_EQ(ZeltInput::TouchCount(), 0);
    EXPECT_EQ(ZeltInput::Touches().size(), 0u);
    EXPECT_THROW(ZeltInput::GetTouch(0), Engine::ArgumentError) << "there is no touch while input is off";

    ZeltInput::SetIsEnabled(true);
    ZeltInput::SetIsEnabled(true);
    // No frame is stepped between switching on and reading: the switch is applied when a value is
    // read, so the press and the touch recorded while it was off show up now.
    EXPECT_TRUE(ZeltInput::GetMouseButtonDown(0)) << "the same frame reads the press once input is on";
    EXPECT_EQ(ZeltInput::TouchCount(), 1);
    ZeltInput::SetIsEnabled(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "EnableStateChanged must be raised on changes only";
    ZeltInput::EnableStateChanged().Remove(handle);
}

TEST(ZeltInput, ReadsTheTouchAtTheIndexAskedFor) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    ZeltInput::SetIsEnabled(true);
    // The finger ids differ from the indices 0 and 1 on purpose, so that code confusing an index
    // with an id would be caught.
    input.BeginTouch(7, {1, 2});
    input.BeginTouch(9, {3, 4});
    driver.Step();
    EXPECT_EQ(ZeltInput::GetTouch(0).FingerId, 7);
    EXPECT_EQ(ZeltInput::GetTouch(1).FingerId, 9) << "the second touch must not read as the first";
    EXPECT_THROW(ZeltInput::GetTouch(2), Engine::ArgumentError);
    EXPECT_THROW(ZeltInput::GetTouch(-1), Engine::ArgumentError);
    std::string fingers;
    for (const Engine::Touch touch : ZeltInput::Touches()) {
        fingers += std::to_string(touch.FingerId) + " ";
    }
    EXPECT_EQ(fingers, "7 9 ");
    ZeltInput::SetIsEnabled(false);
}

TEST(ControlUpdater, RaisesExactlyOneEventEachFrameAndSwitchesInputOnWhenCreated) {
    ControlRig rig;
    EXPECT_TRUE(ZeltInput::IsEnabled()) << "the updater must switch input on when it is created";
    std::string log;
    const Engine::EventHandle updated = rig.updater->Updated().Add([&] { log += "U"; });
    const Engine::EventHandle locked = rig.updater->LockUpdated().Add([&] { log += "L"; });

    // The three conditions that hold during one frame, and the letter of the event that must come
    // out of it.
    struct Frame {
        bool isLocked;
        bool windowShown;
        bool inputOn;
        char expected;
    };
    // Updated needs all three at once: not locked, no window shown and input on. The fifth frame
    // fails on all three and still gives one L, not three, and the last shows that Updated returns
    // as soon as the conditions clear.
    const Frame frames[] = {
        {false, false, true, 'U'},  {true, false, true, 'L'}, {false, true, true, 'L'},
        {false, false, false, 'L'}, {true, true, false, 'L'}, {false, false, true, 'U'},
    };
    std::string expected;
    for (const Frame& f : frames) {
        rig.updater->SetIsLocked(f.isLocked);
        rig.windows.Shown = f.windowShown;
        ZeltInput::SetIsEnabled(f.inputOn);
        rig.Step();
        expected += f.expected;
    }
    EXPECT_EQ(log, expected) << "U: Updated, L: LockUpdated, one per frame";

    rig.updater->SetWindowActivity(nullptr);
    log.clear();
    rig.Step();
    EXPECT_EQ(log, "U") << "without window activity no window counts as shown";
    rig.updater->Updated().Remove(updated);
    rig.updater->LockUpdated().Remove(locked);
}

} // namespace
