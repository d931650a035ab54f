/*
 * Plays sequences of tweens frame by frame and checks when parts run, what they leave on the node
 * and which callbacks fire. A frame lasts 0.25 s, so four frames make a second, and a journal
 * entry such as "b done@2" names the frame in which the note was made. Sequence and Tween are
 * handles: a test may drop the result of TwoMoves and the sequence still plays. Parts are added
 * before the first frame; from then on the sequence drives them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/engine/tween/TweenTestSupport.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;
using TweenTests::Journal;
using TweenTests::Near;

class SequenceTest : public TweenTests::TweenFixture {
protected:
    // Two moves one after the other: out along x, then up along y.
    Sequence TwoMoves() {
        // Setting the position back lets a test build this sequence again after an earlier one has
        // moved the node.
        node.SetLocalPosition({0, 0, 0});
        return Tweens::NewSequence()
            .Append(Tweens::LocalMove(node, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
            .Append(Tweens::LocalMove(node, {1, 2, 0}, 1.0f).SetEase(Ease::Linear));
    }
};

TEST_F(SequenceTest, PartsRunInTheirOrderAndAtTheirTimes) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // a: 0 to 1 s; b joined with a: 0 to 0.5 s; a wait to 1.5 s; a callback at 1.5 s; c: 1.5 to 2.5 s.
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(FloatTween(a, 1.0f, 1.0f).OnComplete(Note("a done")))
                                  .Join(FloatTween(b, 1.0f, 0.5f).OnComplete(Note("b done")))
                                  .AppendInterval(0.5f)
                                  .AppendCallback(Note("callback"))
                                  .Append(FloatTween(c, 1.0f, 1.0f).OnComplete(Note("c done")))
                                  .OnComplete(Note("sequence done"));
    // 1 s for a, 0.5 s of waiting and 1 s for c; b runs within a and adds nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    Frames(1);
    EXPECT_NEAR(a, 0.25f, 1e-6f);
    EXPECT_NEAR(b, 0.5f, 1e-6f) << "a joined part runs alongside the one before it";
    EXPECT_EQ(c, 0.0f);
    Frames(4); // 1.25 s: in the wait
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f) << "the part after the wait started early";
    Frames(3); // 2 s
    EXPECT_NEAR(c, 0.5f, 1e-6f);
    Frames(2);
    EXPECT_EQ(c, 1.0f);
    // At 0.25 s a frame, 0.5 s is frame 2, 1 s frame 4, 1.5 s frame 6 and 2.5 s frame 10. In frame
    // 10 the last part reports before the sequence does.
    EXPECT_EQ(journal, (Journal{"b done@2", "a done@4", "callback@6", "c done@10", "sequence done@10"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, APartReadsItsStartWhenItsTurnComes) {
    TwoMoves();
    Frames(6); // 1.5 s: halfway up
    // Had the second move read its start when it was made, it would run from the origin and stand
    // at {0.5, 1, 0} now.
    EXPECT_TRUE(Near(node.LocalPosition(), {1, 1, 0})) << "the second move must start where the first ended";
}

TEST_F(SequenceTest, ARestartingLoopPutsThePartsBackAndAYoyoPlaysThemBackwards) {
    struct Case {
        const char* Name;
        LoopType Type;
        Vector3 At2Point5; // half a second into the second loop
    };
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.5f, 0, 0}},
        {"yoyo", LoopType::Yoyo, {1, 1, 0}},
    };
    // At 2.5 s the second loop is 0.5 s in. Restart is halfway through the first move, x = 0.5;
    // yoyo runs back from the end and stands where the way out was at 1.5 s, {1, 1, 0}.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int completions = 0;
        // completions is captured by reference, so the sequence has to finish within this round: 2
        // loops of 2 s are 16 frames, the sum of the calls below.
        TwoMoves().SetLoops(2, c.Type).OnComplete([&] { ++completions; });
        Frames(9); // 2.25 s
        Frames(1);
        EXPECT_TRUE(Near(node.LocalPosition(), c.At2Point5));
        Frames(5); // 3.75 s
        EXPECT_EQ(completions, 0);
        Frames(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(node.LocalPosition(), c.Type == LoopType::Restart ? Vector3(1, 2, 0) : Vector3(0, 0, 0));
    }
}

TEST_F(SequenceTest, CallbacksFireEachLoopAndBothWaysOfAYoyo) {
    int restarts = 0;
    int yoyos = 0;
    Tweens::NewSequence().AppendInterval(0.5f).AppendCallback([&] { ++restarts; }).AppendInterval(0.5f).SetLoops(3);
    Tweens::NewSequence()
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++yoyos; })
        .AppendInterval(0.5f)
        .SetLoops(2, LoopType::Yoyo);
    // 12 frames are 3 s, the full length of the restarting sequence, with callbacks due at 0.5,
    // 1.5 and 2.5 s. The yoyo ends after 2 s, having passed its callback at 0.5 and 1.5 s.
    Frames(12);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(yoyos, 2) << "once on the way out, once on the way back";
}

TEST_F(SequenceTest, AnEndlessSequenceLoopsUntilKilled) {
    // A pulse: up, down, back to normal, forever.
    node.SetLocalScale({1, 1, 1});
    const Sequence pulse = Tweens::NewSequence()
                               .Append(Tweens::Scale(node, 1.2f, 0.25f).SetEase(Ease::OutQuad))
                               .Append(Tweens::Scale(node, 0.8f, 0.5f).SetEase(Ease::InOutQuad))
                               .Append(Tweens::Scale(node, 1.0f, 0.25f).SetEase(Ease::InQuad))
                               .SetLoops(-1);
    // 50 loops of 1 s plus 0.25 s; so long a run would show any drift building up from loop to
    // loop.
    Frames(201); // 50.25 s: the end of the first part of a loop
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_TRUE(Near(node.LocalScale(), {1.2f, 1.2f, 1.2f}));
    pulse.Kill();
    node.SetLocalScale({1, 1, 1});
    // Four frames are one whole loop, time enough for a surviving sequence to move the scale off
    // 1.
    Frames(4);
    EXPECT_EQ(node.LocalScale(), Vector3(1, 1, 1)) << "a killed sequence still scales";
}

TEST_F(SequenceTest, AKeptPausedSequenceCanBeRestartedAndPausedAgainAndAgain) {
    // An oscillation made once, played while something is shown and held while it is not.
    node.SetLocalPosition({0, 0, 0});
    const Sequence swing = Tweens::NewSequence()
                               .Append(Tweens::LocalMove(node, {0, 0, 1}, 0.5f).SetEase(Ease::InOutSine))
                               .Append(Tweens::LocalMove(node, {0, 0, 0}, 0.5f).SetEase(Ease::InOutSine))
                               .SetLoops(-1)
                               .SetAutoKill(false);
    swing.Pause();
    Frames(4);
    EXPECT_EQ(node.LocalPosition(), Vector3(0, 0, 0)) << "a paused sequence played";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Restart drops the time already played: going on from 1.75 s, the first frame of the
        // second round would reach 2 s and z = 0 instead of 0.5.
        swing.Restart();
        Frames(1);
        EXPECT_TRUE(Near(node.LocalPosition(), {0, 0, 0.5f}));
        Frames(6); // 1.75 s: on the way back in the second loop
        EXPECT_TRUE(Near(node.LocalPosition(), {0, 0, 0.5f}));
        swing.Pause();
        node.SetLocalPosition({0, 0, 0});
        Frames(2);
        EXPECT_EQ(node.LocalPosition(), Vector3(0, 0, 0)) << "a paused sequence moved";
    }
    EXPECT_TRUE(swing.IsActive());
}

TEST_F(SequenceTest, SequencesNestAndHonourDelays) {
    node.SetLocalPosition({0, 0, 0});
    // The delay counts towards the inner length of 1.25 s, so the outer sequence ends at 0.5 +
    // 1.25 = 1.75 s, frame 7.
    const Sequence inner =
        Tweens::NewSequence().Append(Tweens::LocalMove(node, {2, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f));
    Tweens::NewSequence().AppendInterval(0.5f).Append(inner).OnComplete(Note("outer done"));
    Frames(3); // 0.75 s: the inner sequence has run for 0.25 s, all of it the move's delay
    EXPECT_EQ(node.LocalPosition(), Vector3(0, 0, 0));
    Frames(2); // 1.25 s
    EXPECT_TRUE(Near(node.LocalPosition(), {1, 0, 0}));
    Frames(2);
    EXPECT_EQ(node.LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(journal, (Journal{"outer done@7"}));
}

TEST_F(SequenceTest, CompletingASequenceSetsTheEndValuesAndCallsWhatItPasses) {
    float a = 0.0f;
    float b = 0.0f;
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(FloatTween(a, 1.0f, 1.0f).OnComplete(Note("a done")))
                                  .AppendCallback(Note("callback"))
                                  .Append(FloatTween(b, 2.0f, 1.0f).OnComplete(Note("b done")))
                                  .OnComplete(Note("sequence done"));
    Frames(1);
    // Complete runs the remaining 1.75 s at once, so the notes all carry frame 1 and keep their
    // order.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(journal, (Journal{"a done@1", "callback@1", "b done@1", "sequence done@1"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromAPartStopsTheRest) {
    float a = 0.0f;
    float b = 0.0f;
    // Declared on its own first, because the lambda captures the handle by reference and the chain
    // that fills it is still being built.
    Sequence sequence;
    sequence = Tweens::NewSequence()
                   .Append(FloatTween(a, 1.0f, 0.5f).OnComplete([&] { sequence.Kill(); }))
                   .AppendCallback(Note("callback"))
                   .Append(FloatTween(b, 1.0f, 0.5f))
                   .OnComplete(Note("sequence done"));
    // The kill comes in frame 2, where the callback at 0.5 s is due as well. Six frames run past
    // the full 1 s, so a surviving part would show.
    Frames(6);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f) << "a part after the kill ran";
    // The text after << is evaluated on failure alone, so front() is not called on an empty
    // journal.
    EXPECT_TRUE(journal.empty()) << "called after the kill: " << journal.front();
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PartsAreRefusedOnceEitherSideHasStarted) {
    Engine::LogCapture log;
    float running = 0.0f;
    float late = 0.0f;
    const Tween started = FloatTween(running, 1.0f, 1.0f);
    const Sequence sequence = Tweens::NewSequence().AppendInterval(1.0f);
    Frames(1);
    Tweens::NewSequence().Append(started); // it has already run a frame on its own
    sequence.Append(FloatTween(late, 1.0f, 0.25f));
    ASSERT_EQ(log.Warnings().size(), 2u);
    EXPECT_EQ(log.Warnings()[0], "A tween joins a sequence only while it is active, has not started, belongs to no "
                                 "sequence and does not loop endlessly; it is not added.");
    EXPECT_EQ(log.Warnings()[1], "A sequence takes parts only before it starts; the part is ignored.");
    // late was made after the first frame, and its 0.25 s fit into this one; running has now had
    // two frames of its 1 s.
    Frames(1);
    EXPECT_NEAR(running, 0.5f, 1e-6f) << "a refused tween goes on by itself";
    EXPECT_EQ(late, 1.0f) << "a refused tween goes on by itself";
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
}

TEST_F(SequenceTest, PartsInsideASequenceIgnoreTheirOwnControls) {
    float a = 0.0f;
    const Tween part = FloatTween(a, 1.0f, 1.0f);
    const Sequence sequence = Tweens::NewSequence().Append(part);
    part.Pause();
    part.Kill();
    part.SetLoops(5);
    // None of the three calls above takes effect: a pause or a kill would leave a at 0 after these
    // two frames.
    Frames(2);
    EXPECT_TRUE(part.IsActive());
    EXPECT_NEAR(a, 0.5f, 1e-6f) << "the sequence drives its parts";
    sequence.Pause();
    EXPECT_FALSE(part.IsPlaying()) << "a part plays while its sequence does";
    sequence.Kill();
    EXPECT_FALSE(part.IsActive()) << "parts live as long as their sequence";
}

} // namespace
