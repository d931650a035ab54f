/*
 * Covers how tweens end: by kills, by completion, by the death of their target, by exceptions and
 * by the end of their runtime. Many tests change tweens or nodes from inside callbacks, where the
 * order of stepping decides the result: tweens are stepped in the order they were made, after the
 * components' Update. Default frames last 0.25 s, so a linear one-second tween from 0 to 1 gains
 * 0.25 per frame. The journal records each noted event with its frame number, which lets one
 * comparison check what ran, when and in what order.
 */
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "support/engine/tween/TweenTestSupport.h"

namespace {

using Engine::Ease;
using Engine::Sequence;
using Engine::Tween;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;
using TweenTests::Journal;
using TweenTests::Near;

// A component whose field a tween writes through a setter.
class Fader : public Engine::Component {
public:
    float Alpha = 1.0f;
};

// Runs a function in its Update, once.
class Once : public Engine::Component {
public:
    explicit Once(std::function<void()> action) : _action(std::move(action)) {}
    void Update() override {
        if (_action) {
            // Empties the member before the call, so the action is already spent while it runs and
            // later updates find nothing to do.
            std::exchange(_action, nullptr)();
        }
    }

private:
    std::function<void()> _action;
};

class TweenLifetime : public TweenTests::TweenFixture {
protected:
    // A fade of a component's field, with the component as its target.
    Tween Fade(Fader& fader, float end, float duration) {
        // Both lambdas hold a reference to the fader, and the tween can't see that from outside.
        // SetTarget names the component explicitly, which is what lets the tween stop once the
        // fader is destroyed, and lets KillTweensOf find it.
        return Tweens::To([&fader] { return fader.Alpha; }, [&fader](float v) { fader.Alpha = v; }, end, duration)
            .SetTarget(&fader)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenLifetime, CallbacksMayKillTweensTheirOwnIncluded) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // The handles are declared ahead of the tweens because the callbacks capture them by reference
    // and use them once they are assigned.
    Tween self;
    Tween later;
    Tween finisher;
    // Made first, so it is stepped before `later` in each frame.
    self = FloatTween(a, 1.0f, 1.0f).OnUpdate([&] {
        journal.push_back("a update@" + std::to_string(FrameNumber()));
        // True in frame 2. By then `later` has had just its step of frame 1, which is why b stays
        // at 0.25 and "b done" is never noted.
        if (a >= 0.5f) {
            self.Kill();
            later.Kill();
        }
    });
    later = FloatTween(b, 1.0f, 1.0f).OnComplete(Note("b done"));
    finisher = FloatTween(c, 1.0f, 2.0f).OnComplete(Note("c done")).OnUpdate([&] {
        // Over two seconds c gains 0.125 per frame and reaches 0.5 in frame 4. The kill then
        // raises it to 1 and notes "c done" in that same frame.
        if (c >= 0.5f) {
            finisher.Kill(true); // from inside its own step: completes once the step is over
        }
    });
    Frames(4);
    EXPECT_EQ(journal, (Journal{"a update@1", "a update@2", "c done@4"}));
    EXPECT_NEAR(a, 0.5f, 1e-6f);
    EXPECT_NEAR(b, 0.25f, 1e-6f) << "a tween killed earlier in the frame was still stepped in it";
    EXPECT_EQ(c, 1.0f) << "Kill(true) from its own update did not complete it";
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_FALSE(finisher.IsActive());
}

TEST_F(TweenLifetime, KillingFromOnCompleteAndRestartingFromItStayInForce) {
    float a = 0.0f;
    float b = 0.0f;
    int completions = 0;
    Tween other;
    Tween looping;
    // Completes in frame 2 and was made before `other`, so the kill lands before the second step
    // of `other` and b keeps the 0.25 of frame 1.
    FloatTween(a, 1.0f, 0.5f).OnComplete([&] { other.Kill(); });
    other = FloatTween(b, 1.0f, 1.0f);
    looping = Tweens::LocalMove(node, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        // The first completion counts to 1 and restarts; the second counts to 2 and lets the
        // auto-kill go ahead, which ends the loop.
        if (++completions < 2) {
            looping.Restart(); // keeps an auto-killed tween alive for another round
        }
    });
    Frames(4);
    EXPECT_NEAR(b, 0.25f, 1e-6f) << "killed in frame 2, but went on";
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(looping.IsPlaying()) << "restarted from its OnComplete, yet killed";
    Frames(1);
    EXPECT_TRUE(Near(node.LocalPosition(), {0.25f, 0, 0})) << "the restart did not start over";
    Frames(3);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(looping.IsActive());
}

TEST_F(TweenLifetime, ATweenMadeInATweenCallbackStartsNextFrameOneMadeInUpdateThisFrame) {
    float first = 0.0f;
    float chained = 0.0f;
    int chainedSets = 0;
    float fromUpdate = 0.0f;
    FloatTween(first, 1.0f, 0.5f).OnComplete([&] {
        Tweens::To([&] { return chained; }, [&](float v) { chained = v, ++chainedSets; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear);
    });
    Frames(2);
    EXPECT_EQ(chainedSets, 0) << "a tween made during the tween step was stepped in it";
    // Frame 3 gives the chained tween its first step, a quarter of its second.
    Frames(1);
    EXPECT_NEAR(chained, 0.25f, 1e-6f);
    // Update runs ahead of the tween step, so a tween made there already takes part in the same
    // frame, unlike one made in a tween callback.
    node.AddComponent<Once>([&] { FloatTween(fromUpdate, 1.0f, 1.0f); });
    Frames(1);
    EXPECT_NEAR(fromUpdate, 0.25f, 1e-6f) << "a tween made in Update takes that frame's delta";
}

TEST_F(TweenLifetime, KillTweensOfStopsOnlyThatTargetsTweens) {
    Engine::Node& other = scene.CreateNode("Other");
    Fader& fader = other.AddComponent<Fader>();
    node.SetLocalPosition({0, 0, 0});
    other.SetLocalPosition({0, 0, 0});
    Tweens::LocalMove(node, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete(Note("node moved"));
    Tweens::Scale(node, 2.0f, 1.0f).OnComplete(Note("node scaled"));
    Tweens::LocalMove(other, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Fade(fader, 0.0f, 1.0f).OnComplete(Note("faded"));
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(&node));
    // Ends both the move and the scale without completing them, so neither of their notes reaches
    // the journal.
    Tweens::KillTweensOf(&node);
    // The fader sits on `other`, yet it is a target of its own: its fade ends while the node's
    // move goes on. Completing happens inside this call, before another frame runs, hence
    // "faded@1".
    Tweens::KillTweensOf(&fader, true);
    EXPECT_FALSE(Tweens::IsTweening(&node));
    EXPECT_FALSE(Tweens::IsTweening(&fader));
    EXPECT_TRUE(Tweens::IsTweening(&other)) << "the other node's tween went with them";
    EXPECT_EQ(fader.Alpha, 0.0f) << "completing on the way out sets the end value";
    Frames(1);
    // The killed move stays at a quarter of 4, which is 1, while the other node has had two frames
    // and stands at 2.
    EXPECT_TRUE(Near(node.LocalPosition(), {1, 0, 0})) << "a killed move went on";
    EXPECT_TRUE(Near(other.LocalPosition(), {2, 0, 0}));
    EXPECT_EQ(journal, (Journal{"faded@1"}));
}

TEST_F(TweenLifetime, ADestroyedTargetStopsItsTweensWithoutCallingAnything) {
    int calls = 0;
    // Counts updates and completions alike, so any callback that still comes from one of the three
    // tweens shows up in `calls`.
    const auto watch = [&](Tween tween) { return tween.OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }); };

    // Destroyed at the end of a frame: the tween stops in the next one.
    Engine::Node& deferred = scene.CreateNode("Deferred");
    const Tween a = watch(Tweens::Move(deferred, {1, 0, 0}, 1.0f));
    // Freed between frames: touching it in the next step would be a use after free.
    Engine::Node& freed = scene.CreateNode("Freed");
    const Tween b = watch(Tweens::PathCatmullRom(freed, {Vector3{1, 0, 0}, Vector3{1, 0, 1}}, 1.0f));
    // A component target reached only through the tween's setter.
    Fader& fader = scene.CreateNode("Faded").AddComponent<Fader>();
    const Tween c = watch(Fade(fader, 0.0f, 1.0f));
    Frames(1);
    const int before = calls;
    Engine::Destroy(deferred);
    Engine::DestroyImmediate(freed);
    // Destroys the component alone, so the tween has to notice the loss of its component rather
    // than that of a node.
    Engine::DestroyImmediate(fader);
    Frames(1); // `deferred` is still there in this frame's tween step and goes at its end
    EXPECT_EQ(calls, before + 1) << "only the tween of the node destroyed at the end of the frame may still run";
    Frames(4);
    EXPECT_EQ(calls, before + 1) << "a tween of a destroyed target called back";
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenLifetime, ATargetDestroyedByAnEarlierTweenInTheSameFrameIsNotTouched) {
    Engine::Node& victim = scene.CreateNode("Victim");
    // The callback goes on running after the victim is gone. The weak reference tells it so, and
    // keeps it from destroying the node a second time in frames 3 and 4.
    const Engine::WeakRef<Engine::Node> victimRef(&victim);
    float trigger = 0.0f;
    int victimCalls = 0;
    // Reaches 0.5 in frame 2 and is stepped before the move, which therefore has its single update
    // in frame 1.
    FloatTween(trigger, 1.0f, 1.0f).OnUpdate([&] {
        if (Engine::Node* v = victimRef.Get(); v != nullptr && trigger >= 0.5f) {
            Engine::DestroyImmediate(*v);
        }
    });
    const Tween move = Tweens::Move(victim, {5, 0, 0}, 1.0f).OnUpdate([&] { ++victimCalls; });
    Frames(4);
    EXPECT_EQ(victimCalls, 1) << "stepped after an earlier tween destroyed its node";
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenLifetime, ASequenceStopsWithItsTargetAndAPartWhoseTargetDiesSitsOut) {
    Engine::Node& owner = scene.CreateNode("Owner");
    float x = 0.0f;
    // The target belongs to the sequence as a whole and not to the float tween inside it.
    // Destroying the owner after frame 1 freezes x at 0.25 and drops "owned done".
    const Sequence owned =
        Tweens::NewSequence().Append(FloatTween(x, 1.0f, 1.0f)).SetTarget(&owner).OnComplete(Note("owned done"));
    Engine::Node& mover = scene.CreateNode("Moved");
    Fader& fader = scene.CreateNode("Faded").AddComponent<Fader>();
    // Two parts run side by side with different targets. When the mover dies its part falls
    // silent, so "moved" is never noted, but the fade and the sequence still finish in frame 4.
    const Sequence mixed = Tweens::NewSequence()
                               .Append(Tweens::Move(mover, {4, 0, 0}, 1.0f).OnComplete(Note("moved")))
                               .Join(Fade(fader, 0.0f, 1.0f).OnComplete(Note("faded")))
                               .OnComplete(Note("mixed done"));
    Frames(1);
    Engine::DestroyImmediate(owner);
    Engine::DestroyImmediate(mover);
    Frames(3);
    EXPECT_NEAR(x, 0.25f, 1e-6f) << "a sequence of a destroyed target went on";
    EXPECT_FALSE(owned.IsActive());
    EXPECT_EQ(fader.Alpha, 0.0f) << "the rest of a sequence plays on when one part's target dies";
    EXPECT_EQ(journal, (Journal{"faded@4", "mixed done@4"}));
    EXPECT_FALSE(mixed.IsActive());
}

TEST_F(TweenLifetime, AnExceptionInACallbackIsLoggedAndTheTweensGoOn) {
    Engine::LogCapture log;
    float a = 0.0f;
    float b = 0.0f;
    FloatTween(a, 1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); });
    // Here the setter throws, not a callback: the value can't be written, so the tween is killed
    // in its first step. That gives one setter error, between the callback errors of frames 1 and
    // 2.
    const Tween broken =
        Tweens::To([&] { return b; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f);
    Frames(2);
    EXPECT_NEAR(a, 0.5f, 1e-6f) << "a throwing callback stopped its tween";
    EXPECT_FALSE(broken.IsActive()) << "a tween whose setter throws is killed";
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Exception in a tween's OnUpdate: boom",
                                                      "Exception in a tween, which is killed: bad setter",
                                                      "Exception in a tween's OnUpdate: boom"}));
}

// Uses no fixture, because the test has to start and end runtimes itself and also needs a stretch
// with none alive.
TEST(TweenManagerLifetime, EachRuntimeHasItsOwnTweensAndOldHandlesAreHarmless) {
    // The OnComplete lambda holds a second reference. The count falls back to 1 once the runtime
    // has released its tweens and their callbacks.
    const auto captured = std::make_shared<int>(0);
    Tween old;
    float first = 0.0f;
    {
        Engine::HeadlessDriver driver;
        old = Tweens::To([&] { return first; }, [&](float v) { first = v; }, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnComplete([captured] {});
        driver.Step(0.25);
        EXPECT_NEAR(first, 0.25f, 1e-6f);
    }
    EXPECT_EQ(captured.use_count(), 1) << "the tweens did not go with their runtime";
    EXPECT_EQ(Engine::TweenManager::Current(), nullptr);
    // Making a tween needs a living runtime and throws without one, whereas the handle calls and
    // KillAll below do nothing in that case.
    EXPECT_THROW(Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f), Engine::InvalidOperationError);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    Tweens::KillAll();
    {
        Engine::HeadlessDriver driver;
        float second = 0.0f;
        const Tween fresh =
            Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
        // With equal index and generation the id alone can't tell the two tweens apart, which
        // makes the kill below a real test of whether a handle is tied to its runtime.
        ASSERT_EQ(fresh.Id().Index, old.Id().Index);
        ASSERT_EQ(fresh.Id().Generation, old.Id().Generation) << "the test expects the same record and generation";
        old.Kill();
        EXPECT_TRUE(fresh.IsActive()) << "a handle of the old runtime reached the new runtime's tween";
        driver.Step(0.25);
        EXPECT_NEAR(second, 0.25f, 1e-6f);
        EXPECT_NEAR(first, 0.25f, 1e-6f) << "the old runtime's tween came back";
    }
}

} // namespace
