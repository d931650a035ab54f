/*
 * Checks the timekeeping of audio players on the headless backend, where positions move only as
 * the driver is stepped. Tests start, pause, seek or stop players between steps and compare the
 * positions with sums worked out by hand, covering clip ends, loop wraps, overlapping players and
 * one-shots. The last test lets a player outlive its driver, and creates another with no audio
 * system.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Time.h"
#include "support/engine/audio/AudioTestSupport.h"

namespace {

using AudioTests::Clip;
using Engine::AudioPlayer;
using Engine::AudioSystem;

// Deltas are powers of two, so the sums of positions are exact.
constexpr double Quarter = 0.25;

class HeadlessPlayback : public testing::Test {
protected:
    Engine::HeadlessDriver _driver;
};

TEST_F(HeadlessPlayback, RunsOnTheHeadlessBackendAndAdvancesByRealTimeEachFrame) {
    AudioSystem* system = AudioSystem::Current();
    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system->Backend().Name(), "headless");

    AudioPlayer player;
    player.SetClip(Clip("tone", 10.0));
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // Play alone does not move the position; the first step after it does.
    EXPECT_EQ(player.Time(), 0.0) << "a player started between frames moved before the next frame";
    _driver.StepFrames(3, Quarter);
    EXPECT_DOUBLE_EQ(player.Time(), 0.75);

    // Game time stopped (a pause menu) does not stop the music: positions follow real time.
    Engine::Time::SetTimeScale(0.0f);
    // Two more frames of unscaled time take 0.75 to 1.25; scaled by 0 they would have added
    // nothing.
    _driver.StepFrames(2, Quarter);
    EXPECT_DOUBLE_EQ(player.Time(), 1.25) << "the position followed the scaled game time";
    // Back to normal speed, so the pause checks below cannot pass merely because time stands
    // still.
    Engine::Time::SetTimeScale(1.0f);

    player.Pause();
    // A full second passes while paused, enough to show up if the position still moved.
    _driver.StepFrames(4, Quarter);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 1.25) << "a paused player moved or lost its position";
    player.Play();
    // One frame on from the kept 1.25 gives 1.5; a restart from 0 would give 0.25.
    _driver.Step(Quarter);
    EXPECT_DOUBLE_EQ(player.Time(), 1.5) << "Play after Pause did not resume where it was";

    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0) << "Stop kept the position";
}

TEST_F(HeadlessPlayback, AtTheClipsEndANonLoopingPlayerStopsAndALoopingOneWraps) {
    struct Case {
        const char* Name;
        bool Loop;
        // Number of 0.25 s steps after Play. Eight steps reach the 2 s end exactly; 17 steps are
        // 4.25 s, which is two whole passes and 0.25 s of the third.
        int Frames;
        bool Playing;
        // A non-looping player that has ended reports 0, not the clip's length.
        double Time;
    };
    // A 2-second clip, frames of 0.25 s.
    const Case cases[] = {
        {"once, just before the end", false, 7, true, 1.75},    {"once, exactly at the end", false, 8, false, 0.0},
        {"once, long after the end", false, 13, false, 0.0},    {"looping, exactly at the end", true, 8, true, 0.0},
        {"looping, into the second pass", true, 10, true, 0.5}, {"looping, into the third pass", true, 17, true, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new player for each case, so no position or loop flag carries over.
        AudioPlayer player;
        player.SetClip(Clip("tone", 2.0));
        player.SetLoop(c.Loop);
        player.Play();
        _driver.StepFrames(c.Frames, Quarter);
        EXPECT_EQ(player.IsPlaying(), c.Playing);
        EXPECT_DOUBLE_EQ(player.Time(), c.Time);
    }

    // One long frame wraps a short loop as many times as it covers.
    AudioPlayer player;
    player.SetClip(Clip("tick", 0.5));
    player.SetLoop(true);
    player.Play();
    // 3.25 s is six passes of 0.5 s with 0.25 s left over, so a single subtraction of the length
    // would not be enough.
    _driver.Step(3.25);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 0.25);
}

TEST_F(HeadlessPlayback, SetTimeMovesThePositionOfAStoppedOrPlayingPlayerWithinTheClip) {
    AudioPlayer player;
    player.SetClip(Clip("tone", 4.0));

    player.SetTime(1.5);
    EXPECT_FALSE(player.IsPlaying()) << "SetTime started the player";
    player.Play();
    _driver.Step(Quarter);
    // The position set while stopped is kept by Play: 1.5 plus one frame of 0.25.
    EXPECT_DOUBLE_EQ(player.Time(), 1.75) << "Play did not start from the position set before it";

    player.SetTime(3.5);
    _driver.Step(Quarter);
    EXPECT_DOUBLE_EQ(player.Time(), 3.75) << "a playing player did not go on from the new position";
    EXPECT_TRUE(player.IsPlaying());

    // The player is still playing here; a negative position moves it to 0.
    player.SetTime(-2.0);
    EXPECT_EQ(player.Time(), 0.0) << "a negative position was not clamped to the start";

    // Set to the very end, a non-looping player has ended; a looping one goes on from 0.
    player.SetTime(99.0);
    // 99 lies beyond the 4 s clip and counts as its end, so the playing, non-looping player stops
    // and goes back to 0.
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0);
    player.SetLoop(true);
    player.Play();
    // Exactly the clip's length. For a looping player that is the wrap point, so it keeps playing
    // from 0.
    player.SetTime(4.0);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0);

    // A new clip starts over.
    player.SetClip(Clip("other", 1.0));
    // The player was playing and looping just before, so it is the change of clip that stops it.
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0);
}

TEST_F(HeadlessPlayback, TwoPlayersOfOneTrackOverlapAcrossTheLoopPoint) {
    // The seamless music loop: a 4-second track whose loop point is at 3 s. At the loop point
    // the second player starts from 0 while the first plays its last second over it.
    const auto track = Clip("music", 4.0);
    AudioPlayer first;
    AudioPlayer second;
    // Both players share one clip object, while position and playing state belong to the player.
    for (AudioPlayer* player : {&first, &second}) {
        player->SetClip(track);
        player->SetLoop(true);
    }
    first.Play();
    // 12 frames of 0.25 s bring the first player to the loop point at 3 s. The overlap figures
    // below build on this, hence the assertion that ends the test.
    _driver.StepFrames(12, Quarter);
    ASSERT_DOUBLE_EQ(first.Time(), 3.0);

    second.Play();
    _driver.StepFrames(2, Quarter);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_DOUBLE_EQ(first.Time(), 3.5) << "the first player's tail did not go on";
    EXPECT_DOUBLE_EQ(second.Time(), 0.5) << "the second player did not start from 0";

    // Another 0.5 s takes the first player from 3.5 to the end at 4.0, where it wraps to 0, and
    // the second from 0.5 to 1.0.
    _driver.StepFrames(2, Quarter);
    EXPECT_DOUBLE_EQ(first.Time(), 0.0) << "the first player did not wrap at the end of the track";
    EXPECT_DOUBLE_EQ(second.Time(), 1.0);
    first.Stop();
    // Only the second player moves now, from 1.0 to 1.5.
    _driver.StepFrames(2, Quarter);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_DOUBLE_EQ(second.Time(), 1.5) << "stopping one player disturbed the other";
}

TEST_F(HeadlessPlayback, OneShotsPlayOverAPlayerWithoutTouchingIt) {
    AudioPlayer music;
    music.SetClip(Clip("music", 8.0));
    music.SetLoop(true);
    music.Play();
    // Puts the music at 1.0 s, so the 0.5 s stepped later should bring it to 1.5 whatever the
    // one-shots do.
    _driver.StepFrames(4, Quarter);

    AudioPlayer sounds;
    sounds.PlayOneShot(Clip("click", 0.5));
    sounds.PlayOneShot(Clip("coin", 1.0));
    music.PlayOneShot(Clip("reward", 0.5));
    // One-shots are counted per player; the "reward" started on music is not among these two.
    EXPECT_EQ(sounds.OneShotCount(), 2U);
    EXPECT_FALSE(sounds.IsPlaying()) << "a one-shot counts as the player's own clip";
    // A one-shot does not become the player's clip, which was not set here.
    EXPECT_EQ(sounds.Clip(), nullptr);

    // After 0.5 s the click and the reward have ended, and the 1 s coin has 0.5 s left.
    _driver.StepFrames(2, Quarter);
    EXPECT_EQ(sounds.OneShotCount(), 1U) << "the 0.5 s one-shot did not end after 0.5 s";
    EXPECT_EQ(music.OneShotCount(), 0U);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_DOUBLE_EQ(music.Time(), 1.5) << "a one-shot disturbed the music";
    EXPECT_EQ(music.Clip()->Name(), "music");

    _driver.StepFrames(2, Quarter);
    EXPECT_EQ(sounds.OneShotCount(), 0U);

    // Stopping a player ends its one-shots with it.
    music.PlayOneShot(Clip("reward", 0.5));
    // Stopped with no step in between, so the one-shot ends through Stop and not by running out.
    music.Stop();
    EXPECT_EQ(music.OneShotCount(), 0U);
}

TEST(AudioLifetime, ThePlayersOfAFinishedRuntimeGoSilentAndStayUsable) {
    // Declared outside the inner block so that it outlives the driver, and with it the audio
    // system it was attached to.
    std::unique_ptr<AudioPlayer> survivor;
    {
        Engine::HeadlessDriver inner;
        EXPECT_NE(AudioSystem::Current(), nullptr);
        survivor = std::make_unique<AudioPlayer>();
        survivor->SetClip(Clip("tone", 2.0));
        survivor->Play();
        inner.Step(Quarter);
        EXPECT_DOUBLE_EQ(survivor->Time(), 0.25);
    }
    // The audio system went with its runtime; the player keeps its state and no longer moves.
    survivor->SetTime(1.0);
    // Setters still change the player's own state when there is no system left to pass the change
    // on to.
    survivor->SetVolume(0.5f);
    EXPECT_TRUE(survivor->IsPlaying());
    EXPECT_DOUBLE_EQ(survivor->Time(), 1.0);
    // Destroyed on purpose while its system is gone: the destructor has to cope with that as well.
    survivor.reset();

    // A player created with a null audio system still takes a clip and counts as playing.
    AudioPlayer unattached(nullptr);
    unattached.SetClip(Clip("tone", 2.0));
    unattached.Play();
    EXPECT_TRUE(unattached.IsPlaying());
}

} // namespace
