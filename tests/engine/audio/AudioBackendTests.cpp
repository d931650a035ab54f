/*
 * Checks which voice commands reach an audio backend when players play, loop, seek, stop or change
 * volume, and what becomes of playing sounds when the backend is swapped. The fixture installs a
 * backend that logs its commands as text into a vector held by the test; a test steps the headless
 * driver by hand, drains the vector and compares it. The last two tests ask for the device backend
 * instead, steer SDL through an environment variable, and skip where the build has no such
 * backend.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "support/engine/audio/AudioTestSupport.h"

namespace {

using AudioTests::Clip;
using AudioTests::RecordingBackend;
using Engine::AudioPlayer;
using Engine::AudioSystem;
using Strings = std::vector<std::string>;

class AudioBackend : public testing::Test {
protected:
    // The system takes ownership of the backend, but the log stays in the fixture, so commands can
    // still be read after that backend has been replaced.
    void SetUp() override { AudioSystem::Current()->UseBackend(std::make_unique<RecordingBackend>(_calls)); }
    // Hands over the commands logged since the last call and leaves the log empty, so an
    // expectation covers just the steps before it.
    Strings Take() { return std::exchange(_calls, {}); }

    // The audio system lives and dies with a driver, so SetUp can use AudioSystem::Current()
    // because this member already exists.
    Engine::HeadlessDriver _driver;
    Strings _calls;
};

TEST_F(AudioBackend, VoicesFollowPlayStopAndTheLoopFlag) {
    AudioPlayer player;
    player.SetClip(Clip("tone", 2.0));
    player.SetVolume(0.5f);
    player.Play();
    EXPECT_EQ(Take(), Strings({"start tone at 0 once volume 0.5 -> 1"}));

    // A new volume updates the sounding voice 1 in place. The number after an arrow in the log is
    // the voice's id.
    player.SetVolume(0.25f);
    player.SetLoop(true); // the backend must now repeat the clip: the voice is started again
    EXPECT_EQ(Take(), Strings({"volume 1 0.25", "stop 1", "start tone at 0 looping volume 0.25 -> 2"}));

    // A loop asked to start part-way plays the tail once, and repeats whole from its wrap.
    player.SetTime(1.5);
    EXPECT_EQ(Take(), Strings({"stop 2", "start tone at 1.5 once volume 0.25 -> 3"}));
    // Two frames take the position from 1.5 to the clip's end at 2.0, where the one-time tail
    // voice gives way to a looping one.
    _driver.StepFrames(2, 0.25);
    EXPECT_EQ(Take(), Strings({"stop 3", "start tone at 0 looping volume 0.25 -> 4"}));
    // Eight frames of 0.25 s are one full pass of the 2 s clip; the backend repeats the voice
    // itself, so no command is due.
    _driver.StepFrames(8, 0.25);
    EXPECT_TRUE(Take().empty()) << "a whole-clip loop was restarted by hand at its wrap";

    player.Stop();
    EXPECT_EQ(Take(), Strings({"stop 4"}));
}

TEST_F(AudioBackend, ANonLoopingVoiceIsStoppedAtItsEndAndOneShotsHaveVoicesOfTheirOwn) {
    AudioPlayer player;
    player.SetClip(Clip("tone", 1.0));
    player.Play();
    player.PlayOneShot(Clip("click", 0.25), 0.5f);
    EXPECT_EQ(Take(), Strings({"start tone at 0 once volume 1 -> 1", "start click at 0 once volume 0.5 -> 2"}));
    // The 0.25 s click is over after this one frame, while the 1 s tone needs the three further
    // frames below.
    _driver.Step(0.25);
    EXPECT_EQ(Take(), Strings({"stop 2"}));
    _driver.StepFrames(3, 0.25);
    EXPECT_EQ(Take(), Strings({"stop 1"}));
}

TEST_F(AudioBackend, ChangingTheBackendCarriesPlayingPlayersOverAtTheirPositions) {
    AudioPlayer playing;
    playing.SetClip(Clip("music", 4.0));
    playing.SetLoop(true);
    playing.Play();
    // Has a clip but is not played, so it must not show up in the new backend's log.
    AudioPlayer idle;
    idle.SetClip(Clip("tone", 1.0));
    _driver.StepFrames(5, 0.25);
    // Drops the first backend's start command, so that the next Take shows only what the swap
    // causes.
    Take();

    Strings newCalls;
    AudioSystem::Current()->UseBackend(std::make_unique<RecordingBackend>(newCalls));
    EXPECT_EQ(Take(), Strings({"stop 1"})) << "the old backend kept sounding";
    // Five frames of 0.25 s give 1.25. The player loops, yet its voice starts as "once" because it
    // begins part-way through the clip.
    EXPECT_EQ(newCalls, Strings({"start music at 1.25 once volume 1 -> 1"}));
    EXPECT_DOUBLE_EQ(playing.Time(), 1.25);

    // Null selects the headless backend. It also retires the backend that logs into newCalls while
    // that local vector still exists.
    AudioSystem::Current()->UseBackend(nullptr);
    EXPECT_STREQ(AudioSystem::Current()->Backend().Name(), "headless");
    EXPECT_TRUE(playing.IsPlaying());
}

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied, because the pointer from getenv may no longer be valid once
        // setenv has changed the variable.
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    // A copy would put the old value back a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass string
    // literals.
    const char* _name;
    // Empty means the variable was not set before, and the destructor then unsets it. A variable
    // set to an empty string is restored as such.
    std::optional<std::string> _old;
};

TEST(DeviceBackend, WithoutAUsableDeviceTheGameRunsSilentOnTheHeadlessBackend) {
    if (!AudioSystem::HasDeviceBackend()) {
        GTEST_SKIP() << "this build has no SDL_mixer backend";
    }
    Engine::HeadlessDriver driver;
    AudioPlayer music;
    music.SetClip(Clip("music", 4.0));
    music.Play();

    // SDL chooses its audio driver by this variable, so it must be set before UseDeviceBackend. No
    // driver has this name, which makes opening the device fail.
    const ScopedEnv driverName("SDL_AUDIODRIVER", "grocer-no-such-driver");
    Engine::LogCapture log;
    AudioSystem::Current()->UseDeviceBackend();
    EXPECT_STREQ(AudioSystem::Current()->Backend().Name(), "headless");
    // An assertion that ends the test, because the next line reads element 0.
    ASSERT_EQ(log.Warnings().size(), 1U) << "the fallback was not logged as one warning";
    EXPECT_NE(log.Warnings()[0].find("runs silent"), std::string::npos) << log.Warnings()[0];
    EXPECT_TRUE(log.Errors().empty());

    driver.StepFrames(2, 0.25);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_DOUBLE_EQ(music.Time(), 0.5) << "the silent fallback does not keep time";
}

TEST(DeviceBackend, PlaysShippedSoundsOverlappingOnSdlsDummyDevice) {
    if (!AudioSystem::HasDeviceBackend()) {
        GTEST_SKIP() << "this build has no SDL_mixer backend";
    }
    // SDL's "dummy" driver mixes without a sound card, so the device path runs on any machine.
    const ScopedEnv driverName("SDL_AUDIODRIVER", "dummy");
    Engine::HeadlessDriver driver;
    Engine::LogCapture log;
    AudioSystem::Current()->UseDeviceBackend();
    if (std::string(AudioSystem::Current()->Backend().Name()) != "SDL_mixer") {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    AudioPlayer first;
    AudioPlayer second;
    for (AudioPlayer* player : {&first, &second}) {
        player->SetClip(Engine::AudioClip::Load("music"));
        player->SetLoop(true);
    }
    first.SetTime(7.5); // part-way: the tail of the track, then whole loops
    first.Play();
    second.Play();
    second.PlayOneShot(Engine::AudioClip::Load("click"));
    driver.StepFrames(4, 0.25);
    // 7.5 s plus four frames of 0.25 s is 8.5 s, which wraps in the 8 s track to 0.5.
    EXPECT_DOUBLE_EQ(first.Time(), 0.5) << "the part-way loop did not wrap";
    EXPECT_DOUBLE_EQ(second.Time(), 1.0);
    EXPECT_EQ(second.OneShotCount(), 0U);
    first.Stop();
    second.Stop();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Message;
    AudioSystem::Current()->UseBackend(nullptr);
}

} // namespace
