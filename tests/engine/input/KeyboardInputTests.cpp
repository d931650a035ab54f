/*
 * Drives the keyboard through a headless runtime and checks what game code reads in each frame.
 * Scripted events are queued, and a step of the driver makes them visible for one frame, at most
 * one change per key. The tests cover the axes, the order in which quick changes appear, reads
 * made from a component's Update, and reads when no runtime exists. Input is read through static
 * calls that answer for the current runtime, so a test builds its own driver and lets it go at the
 * end.
 */
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

using Engine::Input;
using Engine::Key;

// What a frame shows of one key, e.g. "held down" in the frame of a press.
std::string Describe(Key key) {
    // The words are added in a fixed order, so the tests can compare whole strings. A wrong extra
    // state, such as "held up", shows up as readily as a missing one.
    std::string text;
    if (Input::GetKey(key)) {
        text += "held ";
    }
    if (Input::GetKeyDown(key)) {
        text += "down ";
    }
    if (Input::GetKeyUp(key)) {
        text += "up ";
    }
    // Cuts the space left behind the last word; with no state set there is nothing to cut.
    return text.empty() ? "idle" : text.substr(0, text.size() - 1);
}

// One row of the axis table: the keys held together and the values both axes must then have.
struct AxisCase {
    const char* Name;
    std::vector<Key> Held;
    float Horizontal;
    float Vertical;
};

TEST(KeyboardInputTests, AxesFollowTheArrowsAndWasd) {
    // Opposite directions cancel, so A with the right arrow gives 0. Two keys of one direction
    // count once, so D with the right arrow gives 1 and not 2. A diagonal stays at 1 and 1 and is
    // not scaled to unit length, so code that moves by it has to normalise it itself.
    const AxisCase cases[] = {
        {"nothing held", {}, 0, 0},
        {"right arrow", {Key::RightArrow}, 1, 0},
        {"D", {Key::D}, 1, 0},
        {"left arrow", {Key::LeftArrow}, -1, 0},
        {"A", {Key::A}, -1, 0},
        {"up arrow", {Key::UpArrow}, 0, 1},
        {"W", {Key::W}, 0, 1},
        {"down arrow", {Key::DownArrow}, 0, -1},
        {"S", {Key::S}, 0, -1},
        {"both arrows left and right", {Key::LeftArrow, Key::RightArrow}, 0, 0},
        {"A and the right arrow", {Key::A, Key::RightArrow}, 0, 0},
        {"W and S", {Key::W, Key::S}, 0, 0},
        {"two keys of one direction", {Key::D, Key::RightArrow}, 1, 0},
        {"diagonal W and D", {Key::W, Key::D}, 1, 1},
        {"diagonal left arrow and S", {Key::LeftArrow, Key::S}, -1, -1},
        {"three of four directions", {Key::A, Key::D, Key::UpArrow}, 0, 1},
        {"keys of no axis", {Key::Space, Key::Q, Key::E}, 0, 0},
    };
    for (const AxisCase& row : cases) {
        // A new runtime for each row, so keys pressed for one row are not still held in the next.
        Engine::HeadlessDriver driver;
        Engine::ScriptedInput input(driver);
        for (Key key : row.Held) {
            input.Press(key);
        }
        driver.Step();
        // Held keys keep the axes where they are, not just in the frame of the press.
        driver.Step();
        // Exact comparison is fine here, as -1, 0 and 1 have exact float values. The plain and the
        // raw axis must agree, so a value on its way to 1 would fail.
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), row.Horizontal) << row.Name << ": raw horizontal axis";
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), row.Vertical) << row.Name << ": raw vertical axis";
        EXPECT_EQ(Input::GetAxis("Horizontal"), row.Horizontal) << row.Name << ": horizontal axis is smoothed";
        EXPECT_EQ(Input::GetAxis("Vertical"), row.Vertical) << row.Name << ": vertical axis is smoothed";
    }
}

TEST(KeyboardInputTests, AxesReturnToZeroInTheFrameOfTheRelease) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    input.Press(Key::D);
    driver.Step();
    // Makes sure the axis really was at 1, as the zero expected below would otherwise prove
    // nothing.
    ASSERT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    input.Release(Key::D);
    driver.Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "the axis lingers after the key was released";
}

TEST(KeyboardInputTests, AnAxisThatDoesNotExistThrows) {
    // The name is checked even when there is no runtime to read from, so a misspelt axis does not
    // pass as a neutral 0.
    EXPECT_THROW(Input::GetAxisRaw("Jump"), Engine::ArgumentError) << "without a runtime";
    Engine::HeadlessDriver driver;
    // "Horizontal" exists, so only the small first letter makes this name unknown.
    EXPECT_THROW(Input::GetAxis("horizontal"), Engine::ArgumentError) << "names are matched exactly";
}

struct KeyScript {
    const char* Name;
    // Queued before the first frame: true presses, false releases.
    std::vector<bool> Events;
    // The expected Describe text for each frame in turn, the first entry being the first frame
    // after the events were queued.
    std::vector<std::string> Frames;
};

TEST(KeyboardInputTests, EveryChangeOfAKeyIsSeenInExactlyOneFrame) {
    // Events that change nothing are dropped and take up no frame: three presses in a row read
    // like one. Real changes of the same key are spread over frames. Two taps queue press,
    // release, press, release and fill frames 1 to 4, and the key is idle in frame 5. Without
    // that, a tap shorter than a frame would be lost.
    const KeyScript scripts[] = {
        {"a press", {true}, {"held down", "held", "held"}},
        {"pressed and released between two frames", {true, false}, {"held down", "up", "idle"}},
        {"tapped twice between two frames", {true, false, true, false}, {"held down", "up", "held down", "up", "idle"}},
        {"key repeats of a held key", {true, true, true}, {"held down", "held", "held"}},
        {"a release of a key that is up", {false}, {"idle", "idle"}},
        {"released twice after a press", {true, false, false}, {"held down", "up", "idle"}},
    };
    for (const KeyScript& script : scripts) {
        Engine::HeadlessDriver driver;
        Engine::ScriptedInput input(driver);
        // All events go in before the first step, so the runtime alone decides how they spread
        // over frames.
        for (bool down : script.Events) {
            down ? input.Press(Key::Space) : input.Release(Key::Space);
        }
        for (std::size_t frame = 0; frame < script.Frames.size(); ++frame) {
            driver.Step();
            EXPECT_EQ(Describe(Key::Space), script.Frames[frame]) << script.Name << ", frame " << frame + 1;
        }
    }
}

TEST(KeyboardInputTests, AReleaseBetweenFramesEndsTheHoldInTheNextFrameOnly) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    input.Press(Key::LeftShift);
    // After three frames the press is long past, so the release below has no earlier change to
    // wait for.
    driver.StepFrames(3);
    input.Release(Key::LeftShift);
    driver.Step();
    EXPECT_EQ(Describe(Key::LeftShift), "up");
    driver.Step();
    EXPECT_EQ(Describe(Key::LeftShift), "idle") << "the release is seen for more than one frame";
}

TEST(KeyboardInputTests, KeysDoNotWaitForEachOther) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    // A's release waits a frame; B, pressed after it, must not wait with it.
    input.Tap(Key::A);
    // Were there one queue for all keys, B would come after A's release and be seen a frame or
    // more late.
    input.Press(Key::B);
    driver.Step();
    EXPECT_EQ(Describe(Key::A), "held down");
    EXPECT_EQ(Describe(Key::B), "held down") << "a key waited behind another key's change";
    driver.Step();
    // A's release arrives one frame after its press, while B, which was only pressed, stays held.
    EXPECT_EQ(Describe(Key::A), "up");
    EXPECT_EQ(Describe(Key::B), "held");
}

// Counts the frames in which Escape went down, as a window stack closing on Escape would.
class EscapeWatcher : public Engine::Component {
public:
    // Keeps only a reference, which Update uses while a step runs, so the scripted input must
    // exist for as long as the driver is stepped.
    explicit EscapeWatcher(Engine::ScriptedInput& input) : _input(input) {}
    void Update() override {
        if (Input::GetKeyDown(Key::Escape)) {
            Frames.push_back(Engine::Time::FrameCount());
        }
        // Reports the tap from inside a running frame, as an event arriving during an update
        // would.
        if (PressInFrame == Engine::Time::FrameCount()) {
            _input.Tap(Key::Escape);
        }
    }
    // Numbers of the frames in which the press was seen; a press visible for two frames would
    // leave two entries.
    std::vector<std::int64_t> Frames;
    // -1 matches no frame, so nothing is pressed until a test sets a frame number.
    std::int64_t PressInFrame = -1;

private:
    Engine::ScriptedInput& _input;
};

TEST(KeyboardInputTests, EscapeIsSeenByUpdateOnceInTheFrameAfterItWasPressed) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    auto& watcher = driver.Scenes().CreateScene("Test").CreateNode("Watcher").AddComponent<EscapeWatcher>(input);
    driver.Step(); // frame 1: the watcher starts
    input.Tap(Key::Escape);
    // The press shows in frame 2 and the release in frame 3; frame 4 would reveal a press that
    // comes back.
    driver.StepFrames(3); // frames 2 to 4
    EXPECT_EQ(watcher.Frames, (std::vector<std::int64_t>{2})) << "a tap between frames 1 and 2";

    // Reported while a frame runs, the key waits for the next frame: reads never change mid-frame.
    watcher.Frames.clear();
    watcher.PressInFrame = 5;
    // The tap is reported in frame 5, its press shows in frame 6 and its release in frame 7.
    driver.StepFrames(3); // frames 5 to 7
    EXPECT_EQ(watcher.Frames, (std::vector<std::int64_t>{6})) << "a tap reported during frame 5";
}

TEST(KeyboardInputTests, WithoutARuntimeEveryReadIsNeutral) {
    {
        // The inner scope ends this runtime before the checks below. Keys, mouse and touch are all
        // set to something other than neutral first, so that a leftover of any of them would show.
        Engine::HeadlessDriver driver;
        Engine::ScriptedInput input(driver);
        input.Press(Key::W);
        input.Press(Key::D);
        input.MoveMouse({40, 50});
        input.PressMouseButton(0);
        input.BeginTouch(1, {10, 10});
        driver.Step();
        ASSERT_TRUE(Input::GetKey(Key::W));
    }
    // The current state must be cleared together with its runtime, or the static reads below would
    // reach a destroyed object.
    EXPECT_EQ(Engine::InputState::Current(), nullptr);
    EXPECT_EQ(Describe(Key::W), "idle") << "a key held in a runtime that is gone";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::MousePosition(), Engine::Vector2::Zero());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    // With a touch count of 0 no index is valid, so this read has no neutral answer and throws.
    EXPECT_THROW(Input::GetTouch(0), Engine::ArgumentError);

    // A new runtime starts from nothing held, too.
    Engine::HeadlessDriver next;
    // One frame is run first, so that events wrongly kept from the earlier runtime would have had
    // their chance to appear.
    next.Step();
    EXPECT_EQ(Describe(Key::W), "idle") << "input carried over from an earlier runtime";
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Engine::Vector2::Zero());
}

} // namespace
