/*
 * Checks the interface animations by running them for set times and comparing scale, position or
 * alpha with values worked out from their durations and easing. Most tests build a node with
 * Dormant, add the components, set their fields and only then call Wake, so that the components
 * start with their final settings. Run then moves time on, and the checks sit at the turning
 * points of each movement. The tests also pin what stopping or disabling leaves behind, which
 * differs between the kinds: some go back to where they began, some stay where they are and some
 * finish a fade first.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "support/ui/WidgetRig.h"
#include "ui/animations/AdvancedScaleAnimation.h"
#include "ui/animations/AutomaticAnimation.h"
#include "ui/animations/FadeAnimation.h"
#include "ui/animations/FadeCanvasGroupAnimation.h"
#include "ui/animations/FlashAnimation.h"
#include "ui/animations/GroupAnimation.h"
#include "ui/animations/ScaleAnimation.h"
#include "ui/animations/ShakeWithPauseAnimation.h"
#include "ui/animations/SoarAnimation.h"
#include "ui/animations/StartStopAnimation.h"
#include "ui/animations/ZoomAnimation.h"

namespace {

using namespace Zelt::UI::Animations;

// Writes down each start and stop it is asked for.
class CountingAnimation : public AnimationBehaviour {
public:
    void StartAnimation() override { Calls.push_back("start"); }
    void StopAnimation() override { Calls.push_back("stop"); }
    std::vector<std::string> Calls;
};

using Calls = std::vector<std::string>;

::testing::AssertionResult ScaledBy(const Engine::Node& node, Engine::Vector3 expected) {
    // Returns an assertion result and not a bool, so that a failing EXPECT_TRUE prints the node
    // with both scales. The length of the difference is compared, which covers the three axes at
    // once and allows for the rounding that builds up over many frames.
    const Engine::Vector3 scale = node.LocalScale();
    if ((scale - expected).Magnitude() <= 1e-5f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << node.Name() << " is scaled (" << scale.x << ", " << scale.y << ", "
                                         << scale.z << "), expected (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// Adds a fixed random seed to the widget fixture. The base SetUp runs first, and each test then
// draws the same sequence from the shared generator, whatever ran before it.
class Animations : public WidgetRig::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Engine::Random::Shared().Seed(1);
    }
    static bool Tweening(const Engine::Object& target) { return Engine::Tweens::IsTweening(&target); }
};

TEST_F(Animations, ScaleAnimationsPulseOutOverAndBackThenRepeatUntilStopped) {
    // _time 0.25: out over 0.25 s, over to the second bound over 0.5 s, back over 0.25 s.
    Engine::Node& plain = Dormant("Plain");
    auto& scale = plain.AddComponent<ScaleAnimation>();
    Set(scale, "_time", 0.25);
    // The first number is the scale the pulse goes out to and the second the one it crosses to;
    // each is applied to all three axes. The advanced kind below takes full vectors instead.
    Set(scale, "_targetScale", Engine::DataValue::Array({1.2, 0.8}));
    Engine::Node& advanced = Dormant("Advanced");
    auto& bounded = advanced.AddComponent<AdvancedScaleAnimation>();
    Set(bounded, "_upperBound", Engine::DataValue::Array({1.1, 1.2, 1.0}));
    Wake(plain);
    Wake(advanced);

    scale.StartAnimation();
    bounded.StartAnimation();
    const Engine::Vector3 lower{0.975f, 0.975f, 0.975f}; // the default lower bound
    // The checks fall at 0.25 s (out), 0.75 s (second bound), 1 s (back to one) and 1.25 s (out
    // again), so a pulse that did not repeat would fail at the last.
    Run(0.25);
    EXPECT_TRUE(ScaledBy(plain, {1.2f, 1.2f, 1.2f}));
    EXPECT_TRUE(ScaledBy(advanced, {1.1f, 1.2f, 1.0f}));
    Run(0.5);
    EXPECT_TRUE(ScaledBy(plain, {0.8f, 0.8f, 0.8f}));
    EXPECT_TRUE(ScaledBy(advanced, lower));
    Run(0.25);
    EXPECT_TRUE(ScaledBy(plain, Engine::Vector3::One()));
    Run(0.25);
    EXPECT_TRUE(ScaledBy(plain, {1.2f, 1.2f, 1.2f})) << "the pulse repeats";

    // Stopped at the far end of the pulse, where the scale is 1.2, so that the jump back to one
    // can be seen.
    scale.StopAnimation();
    bounded.StopAnimation();
    EXPECT_TRUE(ScaledBy(plain, Engine::Vector3::One())) << "stopping puts the scale back at once";
    EXPECT_TRUE(ScaledBy(advanced, Engine::Vector3::One()));
    Run(0.5);
    EXPECT_TRUE(ScaledBy(plain, Engine::Vector3::One()));
    EXPECT_FALSE(Tweening(plain));
    // Looks at the whole manager and not at a single node, so a tween left behind by either
    // animation would be counted.
    EXPECT_EQ(Engine::TweenManager::Current()->ActiveCount(), 0u);
}

TEST_F(Animations, ShakeWithPauseShakesForASecondAndAHalfThenRestsThreeSeconds) {
    Engine::Node& node = Dormant("Badge");
    Engine::RectTransform& rect = AddRect(node, {40, 60, 100, 100});
    auto& shake = node.AddComponent<ShakeWithPauseAnimation>();
    Wake(node);
    // Read after Wake and before the start, while nothing has moved the node yet.
    const Engine::Vector2 origin = rect.AnchoredPosition();
    shake.StartAnimation();

    Run(0.5);
    EXPECT_NE(rect.AnchoredPosition(), origin) << "shaking during the first 1.5 s";
    // The extra frame takes the time just past 1.5 s, so that the end of the shake has surely been
    // handled when the position is read.
    Run(1.0 + WidgetRig::Frame);
    EXPECT_EQ(rect.AnchoredPosition(), origin) << "back in place for the rest";
    Run(2.5);
    EXPECT_EQ(rect.AnchoredPosition(), origin) << "still resting 4 s in";
    // Brings the time to about 5 s. The rest ends at 1.5 + 3 = 4.5 s, so this looks half a second
    // into the second shake.
    Run(1.0);
    EXPECT_NE(rect.AnchoredPosition(), origin) << "shaking again after the 3 s rest";

    shake.StopAnimation();
    EXPECT_EQ(rect.AnchoredPosition(), origin) << "stopping puts it back where it started";
    Run(0.5);
    EXPECT_EQ(rect.AnchoredPosition(), origin);
}

TEST_F(Animations, GroupAndStartStopAnimationsPassTheCallsOn) {
    Engine::Node& node = Dormant("Animations");
    auto& first = node.CreateChild("First").AddComponent<CountingAnimation>();
    auto& second = node.CreateChild("Second").AddComponent<CountingAnimation>();
    auto& group = node.AddComponent<GroupAnimation>();
    // The group and the pair share the same two children, so each child's list mixes calls from
    // both. The group passes start and stop to both children, while the pair turns its own start
    // into a start of the first and its own stop into a start or stop call on the second, as the
    // lists below show.
    SetRefs(group, "_collection", {&first.GetNode(), &second.GetNode()});
    auto& pair = node.AddComponent<StartStopAnimation>();
    SetRef(pair, "_startAnimation", first.GetNode());
    SetRef(pair, "_stopAnimation", second.GetNode());
    Wake(node);

    group.StartAnimation();
    group.StopAnimation();
    pair.StartAnimation();
    pair.StopAnimation();
    EXPECT_EQ(first.Calls, (Calls{"start", "stop", "start"}));
    EXPECT_EQ(second.Calls, (Calls{"start", "stop", "stop"}));

    // The last call the second child recorded was a stop, so a start at the end of its list proves
    // that the group went on past the destroyed first one.
    Engine::DestroyImmediate(first.GetNode());
    group.StartAnimation();
    EXPECT_EQ(second.Calls.back(), "start") << "a destroyed member is skipped";
}

TEST_F(Animations, AutomaticAnimationRunsItsAnimationExactlyWhileEnabled) {
    Engine::Node& node = Dormant("Auto");
    auto& animation = node.AddComponent<CountingAnimation>();
    auto& automatic = node.AddComponent<AutomaticAnimation>();
    Set(automatic, "_animation", ".");
    // Waking enables the component and gives the first start. Hiding the node then gives the stop,
    // and showing it again the second start.
    Wake(node);
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(animation.Calls, (Calls{"start", "stop", "start"}));
}

TEST_F(Animations, FadeAnimationShowsItsNodeToFadeInAndHidesItOnceFadedOut) {
    for (bool alwaysActive : {false, true}) {
        SCOPED_TRACE(alwaysActive ? "always active" : "hidden when out");
        Engine::Node& node = Dormant("Glow");
        auto& sprite = node.AddComponent<Engine::SpriteRenderer>();
        auto& fade = node.AddComponent<FadeAnimation>();
        Set(fade, "_renderer", ".");
        Set(fade, "_fadeTime", 0.5);
        Set(fade, "_isAlwaysActive", alwaysActive);
        // The other variant stays dormant, so there StartAnimation is called on an inactive node
        // and has to activate it itself.
        if (alwaysActive) {
            Wake(node); // its owner shows it
        }

        fade.StartAnimation();
        EXPECT_TRUE(node.ActiveSelf()) << "the start shows the node";
        EXPECT_EQ(sprite.GetColor().a, 0.0f) << "a fade in starts from nothing";
        Run(0.5);
        EXPECT_FLOAT_EQ(sprite.GetColor().a, 1.0f);

        fade.StopAnimation();
        Run(0.25);
        EXPECT_GT(sprite.GetColor().a, 0.0f);
        EXPECT_TRUE(node.ActiveSelf()) << "still shown while fading out";
        // The extra frame lets the end of the fade be handled, since the node may be hidden only
        // after the alpha has reached 0.
        Run(0.25 + WidgetRig::Frame);
        EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.0f);
        EXPECT_EQ(node.ActiveSelf(), alwaysActive) << "hidden once faded out, unless always active";
        // Removes the node before the next pass builds another with the same name.
        Engine::DestroyImmediate(node);
    }
}

TEST_F(Animations, FadeCanvasGroupAnimationFadesEvenly) {
    Engine::Node& node = Dormant("Panel");
    auto& group = node.AddComponent<Engine::CanvasGroup>();
    auto& fade = node.AddComponent<FadeCanvasGroupAnimation>();
    Set(fade, "_canvasGroup", ".");
    Set(fade, "_fadeTime", 0.5);
    Wake(node);

    fade.StartAnimation();
    EXPECT_EQ(group.Alpha(), 0.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f) << "linear: half way at half the time";
    // The fade out starts at 0.5 and takes the full 0.5 s. After 0.125 s a quarter of it is done,
    // which leaves 0.5 * 0.75 = 0.375, and it needs another 0.375 s to reach 0.
    fade.StopAnimation();
    Run(0.125);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.375f) << "the fade out starts from where the fade in was stopped";
    Run(0.375);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

TEST_F(Animations, FlashAnimationBlinksWhileEnabled) {
    Engine::Node& node = Dormant("Flash");
    auto& group = node.AddComponent<Engine::CanvasGroup>();
    auto& flash = node.AddComponent<FlashAnimation>();
    Set(flash, "_canvasGroup", ".");
    Set(flash, "_fadeTime", 0.5);
    // A value other than 0 or 1, so that the reset to 0 on waking cannot pass by chance.
    group.SetAlpha(0.6f);
    Wake(node);
    EXPECT_EQ(group.Alpha(), 0.0f) << "the flash starts from nothing";

    // Half way up, in-quad gives 0.5 * 0.5 = 0.25. Half way down, out-quad has covered 1 - 0.25 =
    // 0.75 of the way, which leaves 0.25 again. The last entry shows that the blinking repeats.
    const float expected[] = {0.25f, 1.0f, 0.25f, 0.0f, 0.25f}; // in-quad up, out-quad down, again
    for (float alpha : expected) {
        Run(0.25);
        EXPECT_FLOAT_EQ(group.Alpha(), alpha);
    }
    flash.SetEnabled(false);
    Run(0.25);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f) << "disabled, the flash stops where it is";
    EXPECT_FALSE(Tweening(group));
}

TEST_F(Animations, SoarAnimationHoversOneUnitBelowWhereItWasCreated) {
    Engine::Node& node = scene.CreateNode("Arrow");
    node.SetActive(false);
    // Placed before the component is added and woken, because the hover is measured from this
    // height.
    node.SetPosition({2, 5, 0});
    auto& soar = node.AddComponent<SoarAnimation>();
    Set(soar, "_movementTime", 0.5);
    Wake(node);

    // The node sinks from 5 to 4 in 0.5 s and rises again in the next 0.5 s. The fifth value is on
    // the way down once more, so disabling it there has a height to restore.
    const float heights[] = {4.5f, 4.0f, 4.5f, 5.0f, 4.5f}; // in-out-quad: half way at half the time
    for (float y : heights) {
        Run(0.25);
        EXPECT_FLOAT_EQ(node.Position().y, y);
        EXPECT_FLOAT_EQ(node.Position().x, 2.0f);
    }
    soar.SetEnabled(false);
    EXPECT_FLOAT_EQ(node.Position().y, 5.0f) << "disabled, it goes back to its height";
    Run(0.25);
    EXPECT_FLOAT_EQ(node.Position().y, 5.0f);
}

TEST_F(Animations, ZoomAnimationZoomsOnceWhenCreatedAndAtEveryStart) {
    Engine::Node& node = Dormant("Zoom");
    Engine::Node& target = node.CreateChild("Target");
    auto& zoom = node.AddComponent<ZoomAnimation>();
    SetRef(zoom, "_target", target);
    Set(zoom, "_targetZoom", Engine::DataValue::Array({2, 2, 1}));
    Set(zoom, "_time", 0.5);
    Wake(node);
    // StartAnimation has not been called yet, so this zoom comes from waking alone.
    Run(0.5);
    EXPECT_TRUE(ScaledBy(target, {2, 2, 1})) << "once when created";

    // Puts the target back to one, as a second zoom towards 2 could not be seen from a scale that
    // is already 2.
    target.SetLocalScale(Engine::Vector3::One());
    zoom.StartAnimation();
    zoom.StopAnimation();
    Run(0.25);
    EXPECT_GT(target.LocalScale().x, 1.0f) << "stopping leaves the zoom running";
    zoom.SetEnabled(false);
    // Read after disabling and part of the way through the zoom, so that a tween still running
    // would move the scale away from it.
    const Engine::Vector3 stopped = target.LocalScale();
    Run(0.5);
    EXPECT_TRUE(ScaledBy(target, stopped)) << "disabling stops the zoom where it stands";
}

} // namespace
