/*
 * Checks the components that hold an on/off state: a plain switch, one that flips on clicks, one
 * that follows an openable, one that follows a timer, and a chain that copies one switch to
 * another. The tests change the source of a state and then read IsOn, or look at the values
 * collected by a ChangeLog or a RecordingToggle. Several of them disable and enable the component
 * again, because some states follow their source only while enabled and others until they are
 * destroyed.
 */
#include <gtest/gtest.h>
#include <vector>

#include "common/Openable.h"
#include "support/ui/UiTestScene.h"
#include "time/timer/ITimer.h"
#include "ui/switches/ClickerSwitch.h"
#include "ui/switches/OpennessState.h"
#include "ui/switches/Switch.h"
#include "ui/switches/SwitchChain.h"
#include "ui/switches/TimerActivityState.h"
#include "ui/timer/TimerDisplay.h"
#include "ui/toggles/ZeltToggle.h"

namespace {

using Zelt::UI::Switches::Switch;

// Records every look it is asked to apply.
class RecordingToggle : public Zelt::UI::Toggles::ZeltToggle {
public:
    // Looks in the order they were applied; a test clears the list to leave out what the first
    // frame applied.
    std::vector<bool> Applied;

protected:
    void Change(bool isOn) override { Applied.push_back(isOn); }
};

// Records the values a state announces.
class ChangeLog {
public:
    explicit ChangeLog(Zelt::UI::Switches::IState& state) : _state(state) {
        // The listener captures this object's address, so the handle is kept for the destructor to
        // remove the listener with.
        _handle = state.Changed().Add([this](bool isOn) { Values.push_back(isOn); });
    }
    // Reads the state by reference, so the log has to be destroyed before the state it listens to.
    ~ChangeLog() { _state.Changed().Remove(_handle); }
    // A copy would share the handle and remove the same listener a second time, while the listener
    // would still write to the first object.
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;

    std::vector<bool> Values;

private:
    Zelt::UI::Switches::IState& _state;
    Engine::EventHandle _handle;
};

class States : public UiTestScene::Fixture {};

TEST_F(States, SettingAStateToItsValueRaisesNothingAndNoToggleReapplies) {
    Engine::Node& widget = scene.CreateNode("Widget");
    Switch& state = widget.AddComponent<Switch>();
    RecordingToggle& toggle = widget.AddComponent<RecordingToggle>();
    // Lets the toggle apply its first look, which the clear below drops, so that the list holds
    // just what SetState causes.
    driver.Step(UiTestScene::Frame);
    ChangeLog log(state);
    toggle.Applied.clear();

    state.SetState(true); // a state starts on
    EXPECT_TRUE(log.Values.empty()) << "setting the current value must not raise Changed";
    EXPECT_TRUE(toggle.Applied.empty()) << "and no toggle may re-apply its look";

    state.SetState(false);
    // Repeats the value just set; both lists must still hold a single false.
    state.SetState(false);
    EXPECT_EQ(log.Values, (std::vector<bool>{false}));
    EXPECT_EQ(toggle.Applied, (std::vector<bool>{false}));
}

TEST_F(States, ClickingAClickerSwitchTwiceReturnsItToItsFirstValue) {
    Engine::Button& button = AddButton(canvasNode, "Music", {0, 0, 100, 100});
    Engine::Node& node = button.GetNode();
    // Switched off while the switch is added, so that its button is already set when it wakes.
    node.SetActive(false);
    auto& clicker = node.AddComponent<Zelt::UI::Switches::ClickerSwitch>();
    SetRef(clicker, "_button", node);
    node.SetActive(true);
    ChangeLog log(clicker);

    Click(button);
    EXPECT_FALSE(clicker.IsOn());
    Click(button);
    EXPECT_TRUE(clicker.IsOn()) << "two clicks bring the switch back to where it was";
    EXPECT_EQ(log.Values, (std::vector<bool>{false, true})) << "each click raises Changed once";
}

// An openable component: the kind of thing a shelf or a room is.
class OpenableThing : public Engine::Component, public Zelt::Common::Openable {};

TEST_F(States, AnOpennessStateFollowsTheOpenableOnItsNodeEvenWhileDisabled) {
    Engine::Node& node = scene.CreateNode("Shelf");
    node.SetActive(false);
    OpenableThing& thing = node.AddComponent<OpenableThing>();
    auto& state = node.AddComponent<Zelt::UI::Switches::OpennessState>();
    node.SetActive(true);
    EXPECT_FALSE(state.IsOn()) << "a closed thing reads off from creation";

    state.SetEnabled(false);
    thing.SetIsOpen(true);
    EXPECT_TRUE(state.IsOn()) << "the openness is followed from creation until destruction, not only while enabled";

    // The state goes first while the thing lives on, so the next change of openness would reach a
    // dead listener if the state had left one behind. There is no expectation; the call just has
    // to return normally.
    Engine::DestroyImmediate(state);
    thing.SetIsOpen(false); // must not reach the destroyed state
}

// A countdown whose start and stop the test drives.
class FakeTimer : public Zelt::Time::Timer::ITimer {
public:
    Engine::EventSource<>& Started() override { return _started; }
    Engine::EventSource<>& Stopped() override { return _stopped; }
    Engine::EventSource<double>& Tick() override { return _tick; }
    bool IsActive() const override { return _active; }
    // Time left and progress stay at 0, as the state under test is judged by the timer's activity
    // alone.
    double LeftTime() const override { return 0.0; }
    double GetProgress() const override { return 0.0; }
    void Stop() override { SetActive(false); }
    void Reduce(double) override {}

    void SetActive(bool active) {
        // The flag changes before the event is raised, so a listener that calls IsActive from its
        // handler gets the new value. The event is raised even when the flag already had that
        // value.
        _active = active;
        (active ? _started : _stopped).Raise();
    }

private:
    Engine::Event<> _started;
    Engine::Event<> _stopped;
    Engine::Event<double> _tick;
    bool _active = false;
};

TEST_F(States, ATimerActivityStateIsOnWhileTheTimerRunsAndRereadsItWhenEnabled) {
    // A local, so it dies before the fixture's scene does; that is why the node is destroyed by
    // hand at the end.
    FakeTimer timer;
    // Started is raised before anything listens, so the state can learn of the running timer only
    // by reading it.
    timer.SetActive(true);
    Engine::Node& node = scene.CreateNode("Bonus");
    node.SetActive(false);
    auto& display = node.AddComponent<Zelt::Time::Timer::UI::TimerDisplay>();
    display.Init(timer);
    auto& state = node.AddComponent<Zelt::UI::Switches::TimerActivityState>();
    SetRef(state, "_timerDisplay", node);
    // The stored value is the opposite of the timer's, so reading on after waking proves that the
    // timer was asked.
    Set(state, "_isOn", false);
    node.SetActive(true);
    EXPECT_TRUE(state.IsOn()) << "enabling reads the running timer";

    timer.Stop();
    EXPECT_FALSE(state.IsOn()) << "Stopped turns it off";
    timer.SetActive(true);
    EXPECT_TRUE(state.IsOn()) << "Started turns it on";

    state.SetEnabled(false);
    // The timer stops while the state is disabled, which leaves the state on until enabling makes
    // it read the timer anew.
    timer.Stop();
    EXPECT_TRUE(state.IsOn()) << "a disabled state does not follow the timer";
    state.SetEnabled(true);
    EXPECT_FALSE(state.IsOn()) << "enabling reads the timer again";
    Engine::DestroyImmediate(node); // before the timer it follows goes
}

TEST_F(States, ASwitchChainMirrorsItsStateWhileEnabled) {
    Engine::Node& node = scene.CreateNode("Tab");
    node.SetActive(false);
    Switch& source = node.CreateChild("Source").AddComponent<Switch>();
    Switch& link = node.CreateChild("Link").AddComponent<Switch>();
    auto& chain = node.AddComponent<Zelt::UI::Switches::SwitchChain>();
    SetRef(chain, "_state", source.GetNode());
    SetRef(chain, "_linkSwitch", link.GetNode());
    // Makes the two switches differ before the chain wakes: the link still has its starting value
    // of on, so an off link shows that the copy was made.
    source.SetState(false);
    node.SetActive(true);
    EXPECT_FALSE(link.IsOn()) << "enabling copies the state at once";

    source.SetState(true);
    EXPECT_TRUE(link.IsOn()) << "and every change after that";
    chain.SetEnabled(false);
    source.SetState(false);
    EXPECT_TRUE(link.IsOn()) << "a disabled chain copies nothing";
}

} // namespace
