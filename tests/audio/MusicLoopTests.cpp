#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "audio/Music.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "game/GameComponents.h"
#include "support/engine/audio/AudioTestSupport.h"

namespace {

using Zelt::Sound::Music;

// Frames of a quarter second: every position below is an exact sum.
constexpr double Frame = 0.25;

class MusicLoop : public testing::Test {
protected:
    void SetUp() override { Zelt::RegisterGameComponents(); }

    // A Music with the given track (none: the one it names itself) and loop point, awake.
    Music& MakeMusic(std::shared_ptr<Engine::AudioClip> track, double endingTime) {
        Engine::Node& node = _scene.CreateNode("Music");
        node.SetActive(false);
        Music& music = node.AddComponent<Music>();
        if (track != nullptr) {
            music.SetClip(std::move(track));
        }
        Engine::FieldAccess::Set(music, "_endingTime", endingTime);
        node.SetActive(true);
        return music;
    }

    // Steps until the given number of seconds have passed since the music first sounded: the
    // frame that starts it shows position 0, and each later frame adds its delta.
    void PlayFor(double seconds) { _driver.StepFrames(static_cast<int>(std::lround(seconds / Frame)), Frame); }

    Engine::HeadlessDriver _driver;
    Engine::Scene& _scene = _driver.Scenes().CreateScene("Game");
};

::testing::AssertionResult Sounding(const Engine::AudioPlayer& player, double at) {
    if (!player.IsPlaying()) {
        return ::testing::AssertionFailure() << "the player is silent; expected it playing at " << at << " s";
    }
    if (player.Time() != at) {
        return ::testing::AssertionFailure() << "the player is at " << player.Time() << " s, expected " << at << " s";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(MusicLoop, AtTheLoopPointTheOtherPlayerStartsWhileTheFirstPlaysItsTail) {
    Music& music = MakeMusic(AudioTests::Clip("track", 64.0), 60.0);
    const Engine::AudioPlayer& first = music.FirstSource();
    const Engine::AudioPlayer& second = music.SecondSource();

    _driver.StepFrames(8, Frame);
    EXPECT_FALSE(first.IsPlaying() || second.IsPlaying()) << "the music sounded before IsPlay was set";

    music.SetPlay(true);
    _driver.Step(Frame);
    EXPECT_TRUE(Sounding(first, 0.0)) << "the frame after IsPlay the first player must start the track";
    PlayFor(59.75);
    EXPECT_TRUE(Sounding(first, 59.75));
    EXPECT_FALSE(second.IsPlaying()) << "the second player started before the loop point";

    PlayFor(0.25);
    EXPECT_TRUE(Sounding(first, 60.0)) << "the first player must go on past the loop point";
    EXPECT_TRUE(Sounding(second, 0.0)) << "at the loop point the second player must start the track from 0";
    EXPECT_EQ(&music.ActiveSource(), &second);

    PlayFor(3.75);
    EXPECT_TRUE(Sounding(first, 63.75)) << "the first player's last seconds were cut short";
    EXPECT_TRUE(Sounding(second, 3.75));

    PlayFor(0.25);
    EXPECT_FALSE(first.IsPlaying()) << "the first player must be stopped once its tail is over";
    EXPECT_TRUE(Sounding(second, 4.0));

    // And back again: the second player's loop point hands the track to the first.
    PlayFor(56.0);
    EXPECT_TRUE(Sounding(second, 60.0));
    EXPECT_TRUE(Sounding(first, 0.0)) << "at the second player's loop point the first must start again";
    EXPECT_EQ(&music.ActiveSource(), &first);
    PlayFor(4.0);
    EXPECT_FALSE(second.IsPlaying()) << "the second player's tail was not stopped";
    EXPECT_TRUE(Sounding(first, 4.0));
}

TEST_F(MusicLoop, WithoutALoopPointInsideTheTrackOnePlayerLoopsTheWholeTrack) {
    struct Case {
        const char* Name;
        bool ShippedTrack;
        double EndingTime;
        double ExpectedLoopPoint;
    };
    const Case cases[] = {
        {"no loop point: the track's length, read from the clip", false, 0.0, 64.0},
        {"a loop point at the very end", false, 64.0, 64.0},
        {"a loop point past the end", false, 90.0, 64.0},
        {"the game's own track, whose length only the clip knows", true, 0.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Music& music = MakeMusic(c.ShippedTrack ? nullptr : AudioTests::Clip("track", 64.0), c.EndingTime);
        ASSERT_NE(music.FirstSource().Clip(), nullptr) << "the music has no track";
        const double length = music.FirstSource().Clip()->Length();
        if (c.ShippedTrack) {
            EXPECT_EQ(music.FirstSource().Clip()->Name(), "music") << "the music did not load the game's track";
        }
        EXPECT_EQ(music.LoopPoint(), c.ShippedTrack ? length : c.ExpectedLoopPoint);

        music.SetPlay(true);
        _driver.Step(Frame);
        // Two and a half passes of the track.
        const double played = std::floor(2.5 * length / Frame) * Frame;
        PlayFor(played);
        EXPECT_TRUE(Sounding(music.FirstSource(), std::fmod(played, length)))
            << "the first player did not loop the whole track";
        EXPECT_FALSE(music.SecondSource().IsPlaying()) << "the second player started without a loop point";
        Engine::DestroyImmediate(music.GetNode());
    }
}

TEST_F(MusicLoop, StartsStopsAndRestartsAsAsked) {
    Music& music = MakeMusic(AudioTests::Clip("track", 64.0), 60.0);
    const Engine::AudioPlayer& first = music.FirstSource();

    // Play follows IsPlay at once, without waiting for a frame.
    music.Play();
    EXPECT_FALSE(first.IsPlaying()) << "Play started the music although IsPlay is false";
    music.SetPlay(true);
    music.Play();
    EXPECT_TRUE(Sounding(first, 0.0)) << "Play with IsPlay must start the active player at once";
    PlayFor(10.0);
    music.Play();
    EXPECT_TRUE(Sounding(first, 10.0)) << "Play on playing music must not start it again";

    // Switched off: silent, and it stays so frame after frame.
    music.SetPlay(false);
    music.Play();
    _driver.StepFrames(4, Frame);
    EXPECT_FALSE(first.IsPlaying() || music.SecondSource().IsPlaying()) << "the music sounds while switched off";

    // Switched on again by the flag alone (as the first touch does): the next frame goes on
    // where the music was last heard.
    music.SetPlay(true);
    _driver.Step(Frame);
    EXPECT_TRUE(Sounding(first, 10.0)) << "the music did not resume where it was";

    // Restart: silent at once, from the start of the track in the next frame.
    PlayFor(5.0);
    music.Restart();
    EXPECT_FALSE(first.IsPlaying()) << "Restart must stop the music";
    _driver.Step(Frame);
    EXPECT_TRUE(Sounding(first, 0.0)) << "after Restart the track must start again from 0";
}

} // namespace
