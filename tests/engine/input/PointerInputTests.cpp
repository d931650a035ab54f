/*
 * Queues mouse and touch events, steps a headless driver, and checks what the Input queries answer
 * in the frame that follows. Events go in through a ScriptedInput bound to the driver, and
 * DescribeButton and DescribeTouches turn the answers into text, so one string comparison covers a
 * button or a whole frame of touches. Input is read through static calls, so each test makes its
 * own driver first and then the scripted input that works on it. The touch tests compare one
 * string per frame, which pins down both the order of the phases and the frame in which they show.
 */
#include <gtest/gtest.h>
#include <sstream>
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

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

// The three queries are independent, so the words add up: the frame of a press answers "held
// down", later frames "held", and the frame of the release "up". Each word brings a trailing
// space, and the last one is cut off at the end.
std::string DescribeButton(int button) {
    std::string text;
    if (Input::GetMouseButton(button)) {
        text += "held ";
    }
    if (Input::GetMouseButtonDown(button)) {
        text += "down ";
    }
    if (Input::GetMouseButtonUp(button)) {
        text += "up ";
    }
    return text.empty() ? "idle" : text.substr(0, text.size() - 1);
}

// The switch has no default; a value outside the listed phases falls through to "?" and so shows
// up in the compared text.
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    return "?";
}

// Every touch of the frame, e.g. "#0 Moved at 5,0 by 5,0; #1 Began at 1,1 by 0,0".
std::string DescribeTouches() {
    if (Input::TouchCount() == 0) {
        return "none";
    }
    std::ostringstream text;
    // The index counts the touches of this frame, while the number after '#' is the finger's id.
    // With fingers 5 and 2 down, index 0 can be finger 5.
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Engine::Touch touch = Input::GetTouch(i);
        text << (i > 0 ? "; " : "") << '#' << touch.FingerId << ' ' << PhaseName(touch.Phase) << " at "
             << touch.Position.x << ',' << touch.Position.y << " by " << touch.DeltaPosition.x << ','
             << touch.DeltaPosition.y;
    }
    return text.str();
}

TEST(PointerInputTests, AClickIsDownInOneFrameAndUpInTheNextAtItsPosition) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    input.MoveMouse({10, 20});
    driver.Step();
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    EXPECT_EQ(DescribeButton(0), "idle");

    input.Click(0, {30, 40});
    // Moved on before the next frame: the click must still be seen where it happened.
    input.MoveMouse({50, 60});
    // The click was queued at 30,40 and the move to 50,60 after it. The first frame must still
    // show the press at 30,40; the release and the later position come one frame on, although all
    // of it was queued before the first Step.
    const std::vector<std::pair<std::string, Vector2>> frames = {
        {"held down", {30, 40}}, {"up", {50, 60}}, {"idle", {50, 60}}};
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        driver.Step();
        EXPECT_EQ(DescribeButton(0), frames[frame].first) << "frame " << frame + 1 << " after the click";
        EXPECT_EQ(Input::MousePosition(), frames[frame].second) << "frame " << frame + 1 << " after the click";
        EXPECT_EQ(DescribeButton(1), "idle") << "the right button follows the left one";
    }
}

TEST(PointerInputTests, AHeldButtonDragsTheMouseAcrossFrames) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    input.MoveMouse({0, 0});
    input.PressMouseButton(1);
    driver.Step();
    EXPECT_EQ(DescribeButton(1), "held down");
    // One move per frame gives x = 1, 2, 3. The press was seen in the frame before, so "down" must
    // be gone while "held" stays.
    for (int frame = 1; frame <= 3; ++frame) {
        input.MoveMouse({static_cast<float>(frame), 0});
        driver.Step();
        EXPECT_EQ(DescribeButton(1), "held") << "drag frame " << frame;
        EXPECT_EQ(Input::MousePosition(), Vector2(static_cast<float>(frame), 0)) << "drag frame " << frame;
    }
    input.ReleaseMouseButton(1);
    driver.Step();
    EXPECT_EQ(DescribeButton(1), "up");
}

TEST(PointerInputTests, ButtonsOutsideTheMouseAreIgnored) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    // These are the nearest indices on either side of the valid range 0 to MouseButtonCount - 1.
    // The answer "idle" needs both the press and the later queries to accept such an index without
    // an effect.
    for (int button : {-1, Engine::InputState::MouseButtonCount}) {
        input.PressMouseButton(button);
        driver.Step();
        EXPECT_EQ(DescribeButton(button), "idle") << "button " << button;
    }
}

struct TouchAction {
    char Kind; // 'B'egin, 'M'ove, 'E'nd, 'C'ancel
    int Finger;
    Vector2 Position;
};

struct TouchScript {
    const char* Name;
    // The actions queued before each frame, and what that frame shows.
    std::vector<std::vector<TouchAction>> Actions;
    // Its length sets how many frames are played. Actions may be shorter, and the frames beyond it
    // get no events.
    std::vector<std::string> Frames;
};

TEST(PointerInputTests, TouchesGoThroughTheirPhasesOneFrameAtATime) {
    // Moves within a frame merge: from 5,0 the moves to 5,2 and 5,3 give one "Moved at 5,3 by
    // 0,3", and going away and back gives "Stationary". A frame shows one phase per finger, so a
    // lift queued together with its Began waits for the next frame, and so does a Began queued
    // behind a lift. A move merged into a Began changes the position but leaves the delta at 0,0.
    // Other fingers are not held up by such waiting.
    const TouchScript scripts[] = {
        {"a tap",
         {{{'B', 0, {4, 5}}}, {{'E', 0, {4, 5}}}, {}},
         {"#0 Began at 4,5 by 0,0", "#0 Ended at 4,5 by 0,0", "none"}},
        {"a finger held still",
         {{{'B', 0, {1, 1}}}, {}, {{'M', 0, {1, 1}}}, {{'E', 0, {1, 1}}}},
         {"#0 Began at 1,1 by 0,0", "#0 Stationary at 1,1 by 0,0", "#0 Stationary at 1,1 by 0,0",
          "#0 Ended at 1,1 by 0,0"}},
        {"a finger that moves, rests and lifts elsewhere",
         {{{'B', 0, {0, 0}}}, {{'M', 0, {5, 0}}}, {}, {{'M', 0, {5, 2}}, {'M', 0, {5, 3}}}, {{'E', 0, {6, 3}}}, {}},
         {"#0 Began at 0,0 by 0,0", "#0 Moved at 5,0 by 5,0", "#0 Stationary at 5,0 by 0,0", "#0 Moved at 5,3 by 0,3",
          "#0 Ended at 6,3 by 1,0", "none"}},
        {"down and up between two frames",
         {{{'B', 0, {2, 2}}, {'E', 0, {2, 2}}}, {}, {}},
         {"#0 Began at 2,2 by 0,0", "#0 Ended at 2,2 by 0,0", "none"}},
        {"a move in the frame it began",
         {{{'B', 0, {0, 0}}, {'M', 0, {3, 0}}}, {}},
         {"#0 Began at 3,0 by 0,0", "#0 Stationary at 3,0 by 0,0"}},
        {"moved away and back within a frame",
         {{{'B', 0, {0, 0}}}, {{'M', 0, {5, 0}}, {'M', 0, {0, 0}}}},
         {"#0 Began at 0,0 by 0,0", "#0 Stationary at 0,0 by 0,0"}},
        {"canceled by the system",
         {{{'B', 0, {1, 2}}}, {{'C', 0, {1, 2}}}, {}},
         {"#0 Began at 1,2 by 0,0", "#0 Canceled at 1,2 by 0,0", "none"}},
        {"lifted and put down again between two frames",
         {{{'B', 0, {0, 0}}}, {{'E', 0, {0, 0}}, {'B', 0, {9, 9}}}, {}},
         {"#0 Began at 0,0 by 0,0", "#0 Ended at 0,0 by 0,0", "#0 Began at 9,9 by 0,0"}},
        {"events of a finger that is not down", {{{'M', 3, {1, 1}}, {'E', 3, {1, 1}}}}, {"none"}},
        {"a second Began of a finger that is down",
         {{{'B', 0, {0, 0}}}, {{'B', 0, {7, 7}}}},
         {"#0 Began at 0,0 by 0,0", "#0 Stationary at 0,0 by 0,0"}},
        {"two fingers, in the order they went down",
         {{{'B', 5, {0, 0}}}, {{'B', 2, {8, 8}}, {'M', 5, {1, 0}}}, {{'E', 5, {1, 0}}}, {}},
         {"#5 Began at 0,0 by 0,0", "#5 Moved at 1,0 by 1,0; #2 Began at 8,8 by 0,0",
          "#5 Ended at 1,0 by 0,0; #2 Stationary at 8,8 by 0,0", "#2 Stationary at 8,8 by 0,0"}},
        {"the lift of one finger does not hold up another",
         {{{'B', 0, {0, 0}}, {'E', 0, {0, 0}}, {'B', 1, {3, 3}}}, {}},
         {"#0 Began at 0,0 by 0,0; #1 Began at 3,3 by 0,0", "#0 Ended at 0,0 by 0,0; #1 Stationary at 3,3 by 0,0"}},
    };
    for (const TouchScript& script : scripts) {
        // A fresh driver for each script keeps fingers from carrying over; "a move in the frame it
        // began", for one, ends with finger 0 still down.
        Engine::HeadlessDriver driver;
        Engine::ScriptedInput input(driver);
        for (std::size_t frame = 0; frame < script.Frames.size(); ++frame) {
            if (frame < script.Actions.size()) {
                for (const TouchAction& action : script.Actions[frame]) {
                    switch (action.Kind) {
                    case 'B':
                        input.BeginTouch(action.Finger, action.Position);
                        break;
                    case 'M':
                        input.MoveTouch(action.Finger, action.Position);
                        break;
                    case 'E':
                        input.EndTouch(action.Finger, action.Position);
                        break;
                    // Any kind other than 'B', 'M' and 'E' ends here, which is how 'C' is handled.
                    default:
                        input.CancelTouch(action.Finger, action.Position);
                        break;
                    }
                }
            }
            driver.Step();
            EXPECT_EQ(DescribeTouches(), script.Frames[frame]) << script.Name << ", frame " << frame + 1;
        }
    }
}

TEST(PointerInputTests, AskingForATouchThatIsNotThereThrows) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    input.BeginTouch(0, {1, 1});
    driver.Step();
    // Exactly one touch makes 0 the last valid index and 1 the first one past the end, so a wrong
    // count would make the checks below meaningless.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_NO_THROW(Input::GetTouch(0));
    EXPECT_THROW(Input::GetTouch(1), Engine::ArgumentError) << "index past the last touch";
    EXPECT_THROW(Input::GetTouch(-1), Engine::ArgumentError) << "negative index";
}

// Writes down the touches each Update sees, as a floating joystick would read them.
class TouchWatcher : public Engine::Component {
public:
    void Update() override { Seen.push_back(DescribeTouches()); }
    // One entry per Update, with "none" for a frame without touches, so the length also tells how
    // many frames ran.
    std::vector<std::string> Seen;
};

TEST(PointerInputTests, ADragMovesInEqualStepsAndLiftsInTheNextFrame) {
    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    auto& watcher = driver.Scenes().CreateScene("Test").CreateNode("Watcher").AddComponent<TouchWatcher>();
    driver.Step();
    // Drops what the watcher saw in the step before, so that the list starts with the drag's first
    // frame.
    watcher.Seen.clear();

    // Drag steps the driver itself: its 4 frames and the 2 stepped below make the six entries. The
    // first frame is the Began, which leaves 3 moves of (30,-15) / 3 = (10,-5); the lift shows in
    // the frame after the drag.
    input.Drag(1, {0, 0}, {30, -15}, 4);
    driver.StepFrames(2);
    const std::vector<std::string> expected = {"#1 Began at 0,0 by 0,0",      "#1 Moved at 10,-5 by 10,-5",
                                               "#1 Moved at 20,-10 by 10,-5", "#1 Moved at 30,-15 by 10,-5",
                                               "#1 Ended at 30,-15 by 0,0",   "none"};
    EXPECT_EQ(watcher.Seen, expected);

    watcher.Seen.clear();
    // With a single frame there is no room for a move, so the whole way from 5,5 to 9,9 appears as
    // the delta 4,4 of the Ended.
    input.Drag(2, {5, 5}, {9, 9}, 1);
    driver.Step();
    EXPECT_EQ(watcher.Seen, (std::vector<std::string>{"#2 Began at 5,5 by 0,0", "#2 Ended at 9,9 by 4,4"}))
        << "a drag of one frame goes down at the start and lifts at the end";

    // A drag needs at least one frame; zero is refused with an exception.
    EXPECT_THROW(input.Drag(3, {0, 0}, {1, 1}, 0), Engine::ArgumentError);
}

} // namespace
