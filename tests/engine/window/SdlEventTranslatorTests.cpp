/*
 * Feeds hand-made SDL events to the translator and checks what the game then reads from Input and
 * Application. The helpers build the events, Feed passes them on, and driver.Step() begins the
 * frame in which key, mouse and touch changes are read. Focus, pause and quit are checked straight
 * after Feed, with no step between. The window has half as many coordinates as pixels in each
 * direction, so a mix-up of the two units shows in the expected positions. Within a test the steps
 * build on each other, because held keys and touches carry over from frame to frame.
 */
#include <SDL2/SDL.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/scene/Application.h"
#include "engine/window/SdlEventTranslator.h"

namespace {

using Engine::Input;
using Engine::Key;
using Engine::TouchPhase;

// Synthetic SDL events, as SDL_PollEvent would hand them over.
SDL_Event KeyEvent(SDL_Scancode scancode, bool down, bool repeat = false) {
    // Only the scancode, the key's physical place, is filled in; the layout-dependent key code is
    // left alone. SDL reports a held key as further SDL_KEYDOWN events with repeat set.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // SDL puts SDL_TOUCH_MOUSEID here for mouse events it makes from a finger; the default of 0
    // stands for an ordinary mouse.
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event MouseButton(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = which;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Button events carry their own position in window coordinates, with y counted downwards.
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    // A finger is told apart by device and finger id together. The default device keeps the events
    // of one finger matched unless a test names another.
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    // Window events share one type; what happened is in the window.event field.
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

const char* PhaseName(TouchPhase phase) {
    // There is no default branch, so compilers that check switches over enums can warn when a
    // phase is added without a name.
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

// Every touch of the frame, e.g. "#0 Began at 359.5,959.25; #1 Moved at 0,0".
std::string Touches() {
    if (Input::TouchCount() == 0) {
        return "none";
    }
    std::ostringstream text;
    // The order is that of Input, not of the ids, and the expected strings depend on it.
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Engine::Touch touch = Input::GetTouch(i);
        text << (i > 0 ? "; " : "") << '#' << touch.FingerId << ' ' << PhaseName(touch.Phase) << " at "
             << touch.Position.x << ',' << touch.Position.y;
    }
    return text.str();
}

// A window of 360 x 640 screen coordinates on a screen of double density: 720 x 1280 pixels.
class SdlEventTranslation : public ::testing::Test {
protected:
    // Positions need the geometry, so it is set before a test feeds its first event. Both
    // directions have the factor 2.
    void SetUp() override { translator.SetGeometry(360, 640, 720, 1280); }

    void Feed(const SDL_Event& event) { translator.Translate(event); }

    // Declared before the translator, the driver is built first and destroyed last.
    Engine::HeadlessDriver driver;
    Engine::SdlEventTranslator translator;
};

TEST_F(SdlEventTranslation, KeysAreMappedByTheirPlaceOnTheKeyboard) {
    struct Case {
        SDL_Scancode Scancode;
        Key Expected;
    };
    // Several keys may share one meaning: Android's back key reads as Escape and the keypad's
    // Enter as Return. Keys without a counterpart, such as F1, give Key::None.
    const Case cases[] = {
        {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_9, Key::Digit9},      {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_UP, Key::UpArrow},    {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
        {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_F1, Key::None},
        {SDL_SCANCODE_KP_5, Key::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::SdlEventTranslator::KeyOfScancode(c.Scancode), c.Expected)
            << "scancode " << SDL_GetScancodeName(c.Scancode);
    }

    // Down in one frame, held after, up in the frame of the release.
    Feed(KeyEvent(SDL_SCANCODE_ESCAPE, true));
    driver.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    Feed(KeyEvent(SDL_SCANCODE_ESCAPE, true, true)); // the key repeating while held
    driver.Step();
    // The repeat leaves the key held, so GetKey stays true while GetKeyDown lasts only for the
    // first frame.
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "a key repeat must not read as a new press";
    Feed(KeyEvent(SDL_SCANCODE_ESCAPE, false));
    driver.Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(SdlEventTranslation, ArrowsAndWasdDriveTheAxes) {
    struct Case {
        const char* Name;
        // A case with a single key fills the second slot with SDL_SCANCODE_UNKNOWN. That is fed
        // like the others and must not move an axis.
        SDL_Scancode Keys[2];
        float Horizontal;
        float Vertical;
    };
    const Case cases[] = {
        {"W", {SDL_SCANCODE_W, SDL_SCANCODE_UNKNOWN}, 0, 1},
        {"S", {SDL_SCANCODE_S, SDL_SCANCODE_UNKNOWN}, 0, -1},
        {"A", {SDL_SCANCODE_A, SDL_SCANCODE_UNKNOWN}, -1, 0},
        {"right arrow", {SDL_SCANCODE_RIGHT, SDL_SCANCODE_UNKNOWN}, 1, 0},
        {"up and left arrows", {SDL_SCANCODE_UP, SDL_SCANCODE_LEFT}, -1, 1},
        {"D and the left arrow cancel out", {SDL_SCANCODE_D, SDL_SCANCODE_LEFT}, 0, 0},
        {"down arrow and W cancel out", {SDL_SCANCODE_DOWN, SDL_SCANCODE_W}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const SDL_Scancode key : c.Keys) {
            // Both keys go down before the step, so opposite directions meet in the same frame: D
            // gives +1, the left arrow -1, together 0.
            Feed(KeyEvent(key, true));
        }
        driver.Step();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.Horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.Vertical);
        for (const SDL_Scancode key : c.Keys) {
            Feed(KeyEvent(key, false));
        }
        // The release needs a frame of its own; without it the next case would start with these
        // keys still held.
        driver.Step();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "released keys must leave the axis at rest";
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f) << "released keys must leave the axis at rest";
    }
}

TEST_F(SdlEventTranslation, MouseIsInDrawablePixelsFromTheBottomLeft) {
    // Window coordinates (y down) doubled into pixels, y flipped: row 0 of the window is the top.
    Feed(MouseMotion(100, 40));
    driver.Step();
    // Column 100 becomes 200; row 40 becomes 80 from the top, which is 1279 - 80 = 1199 from the
    // bottom, as pixel rows run from 0 to 1279.
    EXPECT_EQ(Input::MousePosition(), Engine::Vector2(200, 1279 - 80));

    // A press lands where the button event says, even without a motion event before it.
    Feed(MouseButton(SDL_BUTTON_LEFT, true, 10, 639));
    Feed(MouseButton(SDL_BUTTON_RIGHT, true, 10, 639));
    Feed(MouseButton(SDL_BUTTON_MIDDLE, true, 10, 639));
    driver.Step();
    EXPECT_EQ(Input::MousePosition(), Engine::Vector2(20, 1279 - 1278));
    // SDL numbers the buttons left 1, middle 2, right 3, while Input has right before middle, so
    // subtracting one would swap two of them.
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "SDL's left button is button 0";
    EXPECT_TRUE(Input::GetMouseButtonDown(1)) << "SDL's right button is button 1";
    EXPECT_TRUE(Input::GetMouseButtonDown(2)) << "SDL's middle button is button 2";
    // The left button must be up before the made-up press below; otherwise GetMouseButton(0) would
    // be true in any case.
    Feed(MouseButton(SDL_BUTTON_LEFT, false, 10, 639));
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // What SDL makes up from a finger is not a second pointer: the touch itself is reported.
    Feed(MouseMotion(300, 300, SDL_TOUCH_MOUSEID));
    Feed(MouseButton(SDL_BUTTON_LEFT, true, 300, 300, SDL_TOUCH_MOUSEID));
    driver.Step();
    EXPECT_EQ(Input::MousePosition(), Engine::Vector2(20, 1)) << "a touch moved the mouse";
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a touch pressed the mouse button";
}

TEST_F(SdlEventTranslation, FingersBecomeTouchesWithSmallIdsAndPhases) {
    // SDL's finger ids are large and arbitrary; the game sees 0, 1, ... Positions are window
    // fractions, top-left origin, turned into pixels from the bottom-left (0..1279 high).
    const SDL_FingerID first = 123456789012LL;
    // The id above does not fit into 32 bits. This one is used again below on another device.
    const SDL_FingerID second = 42;
    Feed(Finger(SDL_FINGERDOWN, first, 0.5f, 0.25f));
    driver.Step();
    // The fractions are scaled by the last pixel, not by the size: 0.5 * 719 = 359.5 and (1 -
    // 0.25) * 1279 = 959.25.
    EXPECT_EQ(Touches(), "#0 Began at 359.5,959.25");

    Feed(Finger(SDL_FINGERMOTION, first, 0.0f, 1.0f));
    Feed(Finger(SDL_FINGERDOWN, second, 1.0f, 0.0f));
    driver.Step();
    EXPECT_EQ(Touches(), "#0 Moved at 0,0; #1 Began at 719,1279");

    // No events are fed for this frame, so both touches stay where they were and turn Stationary.
    driver.Step();
    EXPECT_EQ(Touches(), "#0 Stationary at 0,0; #1 Stationary at 719,1279");

    Feed(Finger(SDL_FINGERUP, first, 0.0f, 1.0f));
    driver.Step();
    // An ended touch is still listed for the frame of its release and keeps its id there; the id
    // is free from the next frame on.
    EXPECT_EQ(Touches(), "#0 Ended at 0,0; #1 Stationary at 719,1279");

    // The freed id goes to the next finger; the same SDL id on another device is another finger.
    Feed(Finger(SDL_FINGERDOWN, second, 0.5f, 0.5f, 8));
    Feed(Finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f)); // never went down: ignored
    driver.Step();
    // Finger 42 on device 7 is still down as #1, so the same id on device 8 becomes a new touch
    // and takes the free 0. It is listed after the older touch although its id is smaller.
    EXPECT_EQ(Touches(), "#1 Stationary at 719,1279; #0 Began at 359.5,639.5");
}

TEST_F(SdlEventTranslation, LosingTheFocusReleasesWhatWasHeldAndCancelsTouches) {
    Feed(KeyEvent(SDL_SCANCODE_D, true));
    Feed(MouseButton(SDL_BUTTON_LEFT, true, 10, 10));
    Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    driver.Step();
    // The test stops here if the key never registered, since the checks for its release would then
    // prove nothing.
    ASSERT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);

    // The releases would go to whichever window has the focus now: the game would walk on.
    Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The focus flag changes as soon as the event is translated; the releases show up in the next
    // frame.
    EXPECT_FALSE(Engine::Application::IsFocused());
    driver.Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "a key held when the focus went is still held";
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the mouse button held when the focus went is still held";
    // The phase is Canceled, not Ended, so a game can tell a lost touch from a lifted finger. It
    // lasts one frame.
    EXPECT_EQ(Touches(), "#0 Canceled at 359.5,639.5");
    driver.Step();
    EXPECT_EQ(Touches(), "none");

    // Releases arriving later change nothing; pressing again after the focus is back works.
    Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Feed(KeyEvent(SDL_SCANCODE_D, false));
    driver.Step();
    EXPECT_TRUE(Engine::Application::IsFocused());
    EXPECT_FALSE(Input::GetKeyUp(Key::D)) << "a second release showed";
    Feed(KeyEvent(SDL_SCANCODE_D, true));
    driver.Step();
    // A key still counted as held would not read as newly pressed here.
    EXPECT_TRUE(Input::GetKeyDown(Key::D));
}

TEST_F(SdlEventTranslation, MinimisingPausesRestoringResumesAndClosingQuits) {
    struct Case {
        const char* Name;
        SDL_Event Event;
        bool Paused;
    };
    // Going to the background is an event type of its own in SDL, not a kind of window event, so
    // the WindowEvent helper does not fit.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    // The rows run in order and alternate between pausing and resuming, so each of the eight is a
    // real change from the one before.
    const Case cases[] = {
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), false},
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), true},
        {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), false},
        {"minimised again", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
        {"restored to maximised", WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), false},
        {"a phone app sent to the background", background, true},
        {"and back", foreground, false},
    };
    int changes = 0;
    const Engine::EventHandle handle = Engine::Application::PauseChanged().Add([&changes](bool) { ++changes; });
    for (const Case& c : cases) {
        Feed(c.Event);
        EXPECT_EQ(Engine::Application::IsPaused(), c.Paused) << c.Name;
    }
    Feed(WindowEvent(SDL_WINDOWEVENT_RESTORED)); // restoring a window that is not minimised
    // Eight rows give eight changes; the extra restore finds the application already running and
    // adds none.
    EXPECT_EQ(changes, 8) << "PauseChanged must be raised once per real change";
    // The handler refers to the local counter, so it must be gone before the test returns.
    Engine::Application::PauseChanged().Remove(handle);

    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Feed(quit);
    EXPECT_TRUE(Engine::Application::IsQuitRequested()) << "closing the window must quit";
}

} // namespace
