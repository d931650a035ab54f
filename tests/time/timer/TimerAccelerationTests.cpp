/*
 * Checks components that shorten an object's running timer when the object is tapped. A tap is a
 * call to Select on the SelectableBehaviour; the acceleration listens for it, finds the timer
 * through the object, takes time off and raises Accelerated. The tests read the outcome from the
 * time left and from a count of that event. The anti-clicking kind also refuses taps that come too
 * close together or too soon after its creation, so its tests step the driver to let time pass.
 * Several tests destroy the parts in different orders to check that no handler is left behind.
 */
#include <gtest/gtest.h>

#include "common/selectable/SelectableBehaviour.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "time/timer/AntiClickingTimerAcceleration.h"
#include "time/timer/ProgressTimer.h"
#include "time/timer/TemporaryBehaviour.h"
#include "time/timer/TimerAcceleration.h"

namespace {

using Zelt::Common::Selectable::ISelectable;
using Zelt::Common::Selectable::SelectableBehaviour;
using Zelt::Time::Timer::AntiClickingTimerAcceleration;
using Zelt::Time::Timer::ITemporary;
using Zelt::Time::Timer::ITimer;
using Zelt::Time::Timer::ProgressTimer;
using Zelt::Time::Timer::TemporaryBehaviour;
using Zelt::Time::Timer::TimerAcceleration;

// An object with a progress timer. The scenes here have no ticker, so only taps move the timer.
class Oven : public TemporaryBehaviour {
public:
    // Gives null when the oven is set to have no timer, which callers must expect. The timer
    // member is mutable because this const method hands out a pointer through which it can be
    // changed.
    ITimer* Timer() const override { return _hasTimer ? &_timer : nullptr; }
    ProgressTimer& Countdown() { return _timer; }
    void SetHasTimer(bool hasTimer) { _hasTimer = hasTimer; }

private:
    mutable ProgressTimer _timer;
    bool _hasTimer = true;
};

class OvenAcceleration : public TimerAcceleration {
public:
    OvenAcceleration(Oven& oven, SelectableBehaviour& selectable, float time)
        : TimerAcceleration(time), _oven(&oven), _selectableBehaviour(&selectable) {}

protected:
    // Both targets are looked up through weak references at each call, since the scene may destroy
    // either of them before this component.
    ITemporary* _temporary() const override { return _oven.Get(); }
    ISelectable* _selectable() const override { return _selectableBehaviour.Get(); }

private:
    Engine::WeakRef<Oven> _oven;
    Engine::WeakRef<SelectableBehaviour> _selectableBehaviour;
};

// The members are initialized from top to bottom and each one is built from those above it, so
// their order must stay: driver, scene, node, then the components.
struct OvenScene {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Kitchen");
    Engine::Node& node = scene.CreateNode("Oven");
    Oven& oven = node.AddComponent<Oven>();
    SelectableBehaviour& selectable = node.AddComponent<SelectableBehaviour>();
};

TEST(AntiClickingTimerAcceleration, TwoTapsInQuickSuccessionTakeOffOneSecond) {
    OvenScene world;
    auto& acceleration = world.node.AddComponent<AntiClickingTimerAcceleration>(world.oven, world.selectable);
    int accelerated = 0;
    acceleration.Accelerated().Add([&] { ++accelerated; });
    world.oven.Countdown().Start(10);
    // Lets the quiet time after creation pass. Without this step the first tap below would be
    // ignored as well.
    world.driver.Step(0.5);

    world.selectable.Select();
    world.driver.Step(0.05);
    world.selectable.Select();
    EXPECT_DOUBLE_EQ(world.oven.Countdown().LeftTime(), 9.0) << "the second tap came too soon to count";
    EXPECT_EQ(accelerated, 1);

    world.driver.Step(0.06); // 0.11 s since the accepted tap
    world.selectable.Select();
    EXPECT_DOUBLE_EQ(world.oven.Countdown().LeftTime(), 8.0);
    EXPECT_EQ(accelerated, 2);
}

TEST(AntiClickingTimerAcceleration, IgnoresTapsRightAfterItWasCreated) {
    OvenScene world;
    world.node.AddComponent<AntiClickingTimerAcceleration>(world.oven, world.selectable);
    world.oven.Countdown().Start(10);
    // Two taps, at 0 s and at 0.05 s after creation, both fall in the quiet time, so the full 10 s
    // remain.
    world.selectable.Select();
    world.driver.Step(0.05);
    world.selectable.Select();
    EXPECT_DOUBLE_EQ(world.oven.Countdown().LeftTime(), 10.0);
}

TEST(AntiClickingTimerAcceleration, StopsListeningWhenDestroyed) {
    OvenScene world;
    auto& acceleration = world.node.AddComponent<AntiClickingTimerAcceleration>(world.oven, world.selectable);
    world.oven.Countdown().Start(10);
    world.driver.Step(0.5);
    Engine::DestroyImmediate(acceleration);
    world.selectable.Select();
    EXPECT_DOUBLE_EQ(world.oven.Countdown().LeftTime(), 10.0);
    // The unchanged time alone could also come from a refused tap; the empty event shows that the
    // handler itself is gone.
    EXPECT_EQ(world.selectable.Selected().Count(), 0u);
}

TEST(AntiClickingTimerAcceleration, OutlivesTheComponentsItActsOn) {
    OvenScene world;
    auto& acceleration = world.node.AddComponent<AntiClickingTimerAcceleration>(world.oven, world.selectable);
    int accelerated = 0;
    acceleration.Accelerated().Add([&] { ++accelerated; });
    world.driver.Step(0.5);

    // The selectable outlives the oven here, so the tap still reaches the acceleration. It has to
    // notice that its target is gone and raise no Accelerated.
    Engine::DestroyImmediate(world.oven);
    world.selectable.Select();
    EXPECT_EQ(accelerated, 0) << "accelerated an object that is gone";

    // The selectable goes first on purpose, so that the acceleration has to clean up after the
    // event it listened to is already destroyed.
    Engine::DestroyImmediate(world.selectable);
    Engine::DestroyImmediate(acceleration); // must not reach into the destroyed selectable
}

TEST(TimerAcceleration, EveryTapTakesOffItsTimeAndATimerlessObjectIsLeftAlone) {
    OvenScene world;
    auto& acceleration = world.node.AddComponent<OvenAcceleration>(world.oven, world.selectable, 2.5f);
    int accelerated = 0;
    acceleration.Accelerated().Add([&] { ++accelerated; });
    world.oven.Countdown().Start(10);

    // No frame passes between the two taps and both count, as this kind has no waiting time: 10 -
    // 2 * 2.5 = 5.
    world.selectable.Select();
    world.selectable.Select();
    EXPECT_DOUBLE_EQ(world.oven.Countdown().LeftTime(), 5.0);
    EXPECT_EQ(accelerated, 2);

    // From here Timer() gives null. The tap is still delivered, but it must neither use the
    // pointer nor raise the event.
    world.oven.SetHasTimer(false);
    world.selectable.Select();
    EXPECT_EQ(accelerated, 2) << "accelerated an object that has no timer";
}

TEST(TimerAcceleration, StopsListeningWhenDestroyed) {
    OvenScene world;
    auto& acceleration = world.node.AddComponent<OvenAcceleration>(world.oven, world.selectable, 1.0f);
    world.oven.Countdown().Start(10);
    Engine::DestroyImmediate(acceleration);
    world.selectable.Select();
    EXPECT_DOUBLE_EQ(world.oven.Countdown().LeftTime(), 10.0);
    EXPECT_EQ(world.selectable.Selected().Count(), 0u);
}

} // namespace
