/*
 * Checks the values and states a tween passes through while it plays: timing, easing, delay, time
 * scale, loops, pause, restart, completion, relative ends, paths and the reuse of records. Tests
 * start a tween on a local variable or a node, step frames of 0.25 s unless another delta is
 * given, and compare the value with the one worked out for that moment. Comparisons on the way
 * allow a small tolerance, while many end values must match exactly, since a finished tween is to
 * land on its end value and not near it. The last tests cover handles that outlive their tween.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/math/Color.h"
#include "support/engine/tween/TweenTestSupport.h"

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::LoopType;
using Engine::Quaternion;
using Engine::Tween;
using Engine::Vector2;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;
using TweenTests::Near;

class TweenPlayback : public TweenTests::TweenFixture {};

struct TimingCase {
    const char* Name;
    float Duration;
    double Delta;
    int Frames;
};

// Durations against frame deltas whose float sums land a hair short of or beyond them.
const TimingCase TimingCases[] = {
    {"quarter-second frames", 1.0f, 0.25, 4}, {"60 frames per second", 1.0f, 1.0 / 60.0, 60},
    {"tenths, summing short", 0.3f, 0.1, 3},  {"tenths, half a second", 0.5f, 0.1, 5},
    {"0.7 s frames", 1.4f, 0.7, 2},
};

TEST_F(TweenPlayback, AMoveReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    for (const TimingCase& c : TimingCases) {
        SCOPED_TRACE(c.Name);
        // The cases share one node, and the previous case leaves it at (9, 9, 9).
        node.SetPosition({0, 0, 0});
        const Vector3 end{3.0f, -1.5f, 0.7f};
        int completions = 0;
        const Tween move = Tweens::Move(node, end, c.Duration).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // Runs all frames but the last, for example 59 of 60, so that both an early and a late
        // arrival are caught.
        Frames(c.Frames - 1, c.Delta);
        EXPECT_NE(node.Position(), end) << "arrived a frame early";
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(move.IsPlaying());
        Frames(1, c.Delta);
        // Compares exactly, without a tolerance, even where the float sum of the deltas misses the
        // duration by a hair.
        EXPECT_EQ(node.Position(), end) << "not exactly on the end value at the end of the duration";
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(move.IsActive()) << "a completed tween is killed by default";
        // Moves the node away from the end value, because a late write of that value would
        // otherwise go unseen.
        node.SetPosition({9, 9, 9});
        Frames(3, c.Delta);
        EXPECT_EQ(completions, 1) << "completed more than once";
        EXPECT_EQ(node.Position(), Vector3(9, 9, 9)) << "a completed tween still moves the node";
    }
}

TEST_F(TweenPlayback, ValuesFollowTheEaseOnTheWay) {
    node.SetLocalPosition({0, 0, 0});
    Tweens::LocalMove(node, {8, 0, 0}, 1.0f).SetEase(Ease::InOutQuad);
    float value = 0.0f;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 2.0f, 1.0f); // the default ease
    Frames(1);
    // At t = 0.25 in-out-quad gives 2 * 0.25 * 0.25 = 0.125, and out-quad gives 1 - 0.75 * 0.75 =
    // 0.4375.
    EXPECT_NEAR(node.LocalPosition().x, 8 * 0.125f, 1e-5f) << "in-out-quad at a quarter";
    EXPECT_NEAR(value, 2 * 0.4375f, 1e-5f) << "the default ease should be out-quad";
    Frames(1);
    // At the halfway point in-out-quad gives 0.5, so x is 4, and out-quad gives 1 - 0.5 * 0.5 =
    // 0.75.
    EXPECT_NEAR(node.LocalPosition().x, 4.0f, 1e-5f);
    EXPECT_NEAR(value, 2 * 0.75f, 1e-5f);
}

TEST_F(TweenPlayback, ADelayHoldsTheTweenAndItsStartIsReadWhenTheDelayIsOver) {
    node.SetLocalPosition({0, 0, 0});
    int completions = 0;
    const Tween move = Tweens::LocalMove(node, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++completions;
    });
    Frames(1);
    EXPECT_EQ(node.LocalPosition(), Vector3(0, 0, 0)) << "moved during the delay";
    EXPECT_TRUE(move.IsPlaying()) << "a delayed tween counts as playing";
    node.SetLocalPosition({2, 0, 0}); // moved by the game while the tween waits
    Frames(1);                        // 0.5 s: the delay is over
    // The delay has just been used up and no time of the move itself has passed, so the node stays
    // where the game put it.
    EXPECT_EQ(node.LocalPosition(), Vector3(2, 0, 0));
    Frames(1);
    // The end stays at 4 and the start is now 2, so a quarter of the way is 2 + 0.25 * 2 = 2.5.
    // Had the start been read when the tween was made, x would be 1.
    EXPECT_TRUE(Near(node.LocalPosition(), {2.5f, 0, 0})) << "should start from where the node was after the delay";
    // Reaches 1.25 s, one frame short of the 1.5 s that delay and duration take together.
    Frames(2);
    EXPECT_EQ(completions, 0) << "completed before delay + duration";
    Frames(1);
    EXPECT_EQ(node.LocalPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPlayback, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    FloatTween(scaled, 1.0f, 1.0f);
    // Passing true makes this tween follow real time instead of game time.
    FloatTween(unscaled, 1.0f, 1.0f).SetUpdate(true);
    Engine::Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_EQ(scaled, 0.0f) << "a game-time tween moved while time stood still";
    EXPECT_NEAR(unscaled, 0.5f, 1e-6f) << "a real-time tween must ignore the time scale";
    Engine::Time::SetTimeScale(2.0f);
    Frames(1);
    // The frame of 0.25 s counts as 0.5 s of game time at scale 2. The unscaled tween adds its
    // plain 0.25 to the 0.5 it had.
    EXPECT_NEAR(scaled, 0.5f, 1e-6f) << "a game-time tween runs at the time scale";
    EXPECT_NEAR(unscaled, 0.75f, 1e-6f);
}

// One way of looping and the values expected from it, one entry per frame, so the length of Values
// also sets how many frames are run.
struct LoopCase {
    const char* Name;
    LoopType Type;
    int Loops;
    // The value after each quarter-second frame of a 1 s tween from 0 to 1; it completes
    // in the last frame.
    std::vector<float> Values;
};

// At an inner loop boundary a restarting tween already shows the start of its next loop, so frame
// 4 reads 0 and not 1. A yoyo turns round there and reads 1. With an even number of loops the yoyo
// ends on its start value.
const LoopCase LoopCases[] = {
    {"restart twice", LoopType::Restart, 2, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {"yoyo there and back", LoopType::Yoyo, 2, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
    {"yoyo three times",
     LoopType::Yoyo,
     3,
     {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
};

TEST_F(TweenPlayback, LoopsRestartOrPlayBackAndCompleteAfterTheLastLoop) {
    for (const LoopCase& c : LoopCases) {
        SCOPED_TRACE(c.Name);
        float value = 0.0f;
        int completions = 0;
        FloatTween(value, 1.0f, 1.0f).SetLoops(c.Loops, c.Type).OnComplete([&] { ++completions; });
        for (std::size_t i = 0; i < c.Values.size(); ++i) {
            Frames(1);
            EXPECT_NEAR(value, c.Values[i], 1e-6f) << "after frame " << i + 1;
            // The count must stay 0 at inner loop boundaries and become 1 in the last frame, so a
            // completion per loop would fail here.
            EXPECT_EQ(completions, i + 1 == c.Values.size() ? 1 : 0) << "after frame " << i + 1;
        }
        EXPECT_EQ(value, c.Values.back()) << "the last loop must end exactly";
    }
}

TEST_F(TweenPlayback, AnEndlessLoopRunsUntilKilled) {
    float value = 0.0f;
    int completions = 0;
    const Tween tween = FloatTween(value, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // 401 * 0.25 s is 100.25 s. Counting loops from 0, the even ones run upwards, so loop 100 is a
    // quarter of the way up at 0.25.
    Frames(401); // a hundred seconds and a quarter: on the way up in loop 100
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    tween.Complete(); // an endless tween has no end to jump to
    EXPECT_TRUE(tween.IsPlaying());
    tween.Kill(true); // nor to complete on the way out
    EXPECT_FALSE(tween.IsActive());
    const float last = value;
    Frames(3);
    EXPECT_EQ(value, last) << "a killed tween still writes";
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenPlayback, PauseHoldsTheTweenAndRestartPlaysItAgainFromItsStart) {
    float value = 0.0f;
    int completions = 0;
    // Without auto-kill the tween outlives its completion, which the second restart below depends
    // on.
    const Tween tween = FloatTween(value, 1.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completions; });
    Frames(2);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Frames(2);
    EXPECT_NEAR(value, 0.5f, 1e-6f) << "a paused tween moved";
    tween.Play();
    Frames(1);
    EXPECT_NEAR(value, 0.75f, 1e-6f) << "did not go on from where it was paused";
    tween.Restart();
    // Checked before any frame runs: Restart itself writes the start value, and doesn't leave it
    // to the next step.
    EXPECT_EQ(value, 0.0f) << "a restart puts the start value back at once";
    EXPECT_TRUE(tween.IsPlaying());
    // The restart dropped the 0.75 s already played, so the tween needs its full four frames
    // again.
    Frames(4);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive()) << "without auto-kill a completed tween stays";
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    value = 7.0f; // the start value read the first time (0) is kept
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    Frames(4);
    EXPECT_EQ(completions, 2) << "a restarted tween completes again";
}

TEST_F(TweenPlayback, CompleteAndKillWithCompleteJumpToTheEndKillAloneDoesNot) {
    float jumped = 0.0f;
    float killedAtEnd = 0.0f;
    float killed = 0.0f;
    const Tween a = FloatTween(jumped, 1.0f, 1.0f).OnComplete([&] { journal.push_back("a"); });
    const Tween b = FloatTween(killedAtEnd, 1.0f, 1.0f).OnComplete([&] { journal.push_back("b"); });
    const Tween c = FloatTween(killed, 1.0f, 1.0f).OnComplete([&] { journal.push_back("c"); });
    Frames(1);
    // These calls act at once. The values and the journal are checked without another frame, and
    // the notes follow the order of the calls.
    a.Complete();
    b.Kill(true);
    c.Kill();
    EXPECT_EQ(jumped, 1.0f);
    EXPECT_EQ(killedAtEnd, 1.0f);
    EXPECT_NEAR(killed, 0.25f, 1e-6f) << "a plain kill leaves the value where it was";
    EXPECT_EQ(journal, (TweenTests::Journal{"a", "b"}));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenPlayback, RelativeEndValuesAreOffsetsFromTheStart) {
    node.SetLocalPosition({2, 0, 0});
    node.SetLocalRotation(Quaternion::Euler(0, 45, 0));
    node.SetLocalScale({1, 1, 1});
    Tweens::LocalMove(node, {1, -1, 0}, 1.0f).SetRelative();
    Tweens::LocalRotate(node, Vector3{0, 90, 0}, 1.0f).SetRelative();
    Tweens::Scale(node, 0.5f, 1.0f).SetRelative();
    Frames(4);
    // The ends add up from the starts: (2, 0, 0) plus (1, -1, 0), 45 plus 90 degrees, and a scale
    // of 1 plus 0.5 on each axis.
    EXPECT_TRUE(Near(node.LocalPosition(), {3, -1, 0}));
    EXPECT_TRUE(Near(node.LocalRotation(), Quaternion::Euler(0, 135, 0)));
    EXPECT_TRUE(Near(node.LocalScale(), {1.5f, 1.5f, 1.5f}));
}

TEST_F(TweenPlayback, EveryValueTypeInterpolatesAndEndsOnItsEndValue) {
    float number = 1.0f;
    Vector2 anchored{0, 0};
    Vector3 vector{0, 0, 0};
    Quaternion rotation = Quaternion::Identity();
    Color color = Color::White();
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    // Differs from white in alpha alone, so any change in the other channels during the fade would
    // be an error.
    const Color clear = Color::White().WithAlpha(0.0f);
    Tweens::To([&] { return number; }, [&](float v) { number = v; }, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2{10, -20}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return vector; }, [&](Vector3 v) { vector = v; }, Vector3{1, 2, 3}, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return rotation; }, [&](Quaternion v) { rotation = v; }, turned, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color v) { color = v; }, clear, 1.0f).SetEase(Ease::Linear);
    // Halfway through the second, each linear tween should stand midway: the number at 1 + 0.5 *
    // (3 - 1) = 2, the rotation at 45 of its 90 degrees.
    Frames(2);
    EXPECT_NEAR(number, 2.0f, 1e-6f);
    EXPECT_EQ(anchored, Vector2(5, -10));
    EXPECT_TRUE(Near(vector, {0.5f, 1, 1.5f}));
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Identity()), 45.0f, 0.01f) << "a rotation turns evenly";
    EXPECT_NEAR(color.a, 0.5f, 1e-6f) << "a fade changes alpha";
    EXPECT_EQ(color.r, 1.0f) << "a fade leaves the colour";
    Frames(2);
    EXPECT_EQ(number, 3.0f);
    EXPECT_EQ(anchored, Vector2(10, -20));
    EXPECT_EQ(vector, Vector3(1, 2, 3));
    EXPECT_EQ(rotation, turned);
    EXPECT_EQ(color, clear);
}

TEST_F(TweenPlayback, NodeConveniencesMoveScaleAndTurnInTheirSpaces) {
    Engine::Node& parent = scene.CreateNode("Parent");
    // The offset and scale of the parent make world and local positions differ, so a tween working
    // in the wrong space ends elsewhere. World (12, 0, 4) is local (1, 0, 2): take off 10 on x,
    // then halve.
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    Engine::Node& child = parent.CreateChild("Child");
    Engine::Node& other = parent.CreateChild("Other");
    Tweens::Move(child, {12, 0, 4}, 1.0f);
    Tweens::LocalMove(other, {1, 1, 1}, 1.0f);
    Tweens::Rotate(child, Vector3{0, 90, 0}, 1.0f);
    Tweens::LocalRotate(other, Quaternion::Euler(30, 0, 0), 1.0f);
    Tweens::Scale(child, Vector3{1, 2, 3}, 1.0f);
    Frames(4);
    EXPECT_TRUE(Near(child.Position(), {12, 0, 4})) << "Move works in world space";
    EXPECT_TRUE(Near(child.LocalPosition(), {1, 0, 2}));
    EXPECT_TRUE(Near(other.LocalPosition(), {1, 1, 1})) << "LocalMove works in the parent's space";
    EXPECT_TRUE(Near(child.Rotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(other.LocalRotation(), Quaternion::Euler(30, 0, 0)));
    EXPECT_TRUE(Near(child.LocalScale(), {1, 2, 3}));
}

TEST_F(TweenPlayback, APathPassesThroughItsPointsFromWhereTheNodeStarts) {
    node.SetPosition({0, 0, 0});
    // The node's own position is the start of the path and isn't listed among the points.
    const std::vector<Vector3> points = {{2, 0, 0}, {2, 0, 2}, {0, 1, 2}};
    int completions = 0;
    Tweens::PathCatmullRom(node, points, 1.0f).SetEase(Ease::InOutQuad).OnComplete([&] { ++completions; });
    // Holds the smallest distance seen to each point. The large initial value lets the first frame
    // replace it.
    std::vector<float> closest(points.size(), 1e9f);
    for (int frame = 0; frame < 100; ++frame) {
        // Small steps are needed here: quarter-second frames would sample the path at four places
        // and jump past its points.
        driver.Step(0.01);
        for (std::size_t i = 0; i < points.size(); ++i) {
            closest[i] = std::min(closest[i], Vector3::Distance(node.Position(), points[i]));
        }
    }
    // A frame covers at most about 0.13 of path length here, so it passes within half of that.
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_LT(closest[i], 0.07f) << "the path misses point " << i;
    }
    EXPECT_EQ(node.Position(), points.back());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPlayback, APathOfOnePointIsAStraightMoveAndCanFaceAlongIt) {
    node.SetLocalPosition({1, 0, 0});
    // With Local set, the path starts from the local x of 1, and a quarter of the 4 units to 5
    // brings the node to 2.
    Tweens::PathCatmullRom(node, {Vector3{5, 0, 0}}, 1.0f, {.Local = true, .LookAt = true}).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_TRUE(Near(node.LocalPosition(), {2, 0, 0})) << "start and one point make a straight, even line";
    // Turns the forward axis by the node's rotation and expects the direction of travel, which is
    // +x.
    EXPECT_TRUE(Near(node.LocalRotation() * Vector3::Forward(), {1, 0, 0})) << "does not face along the path";
}

TEST_F(TweenPlayback, AStaleHandleIsHarmless) {
    float first = 0.0f;
    float second = 0.0f;
    const Tween old = FloatTween(first, 1.0f, 0.25f);
    Frames(2); // completes, killed and its record recycled
    const Tween fresh = FloatTween(second, 1.0f, 1.0f);
    // The old handle is a real risk to the new tween only if both use the same record, so the test
    // stops here if they don't.
    ASSERT_EQ(fresh.Id().Index, old.Id().Index) << "the test expects the record to be reused";
    old.Kill();
    old.Pause();
    old.Complete();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying()) << "a handle of a recycled record reached the tween now in it";
    // A handle made without a tween accepts the same calls and reports itself inactive.
    const Tween nothing;
    nothing.Kill(true);
    nothing.Restart();
    EXPECT_FALSE(nothing.IsActive());
    Frames(1);
    EXPECT_NEAR(second, 0.25f, 1e-6f);
}

TEST_F(TweenPlayback, RecordsArePooled) {
    Engine::TweenManager& manager = *Engine::TweenManager::Current();
    float values[10] = {};
    for (int round = 0; round < 5; ++round) {
        for (float& v : values) {
            FloatTween(v, 1.0f, 0.25f);
        }
        // The tweens last one frame, so all ten are finished and their records free before the
        // next round asks for ten more.
        Frames(2);
        EXPECT_EQ(manager.ActiveCount(), 0u);
    }
    // Fifty tweens were made, but no more than ten at a time, so ten records are enough if
    // finished ones are used again.
    EXPECT_LE(manager.PoolSize(), 10u) << "completed tweens' records are not reused";
}

} // namespace
