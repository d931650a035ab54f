#pragma once

#include <memory>
#include <string>

#include "engine/EngineForward.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Sound {

// The background music: one looping track on two players, so that the loop is seamless even
// for a track whose last seconds (a fading chord, an echo) must sound over its own start.
//
// When the active player passes the loop point (_endingTime) the other player starts the
// track from 0 and becomes the active one, while the old one plays on through the rest of the
// track; once that tail is over (its position has wrapped below the loop point) it is
// stopped. A loop point of 0, or one at or past the end of the track, means the track's own
// length, read from the clip: the active player then simply loops the whole track.
//
// Nothing sounds while IsPlay is false; the first frame in which it is true starts the track.
class Music : public Engine::Component {
public:
    // Designer-set fields: _clip (the name of the track under data/Sounds/, loaded when the
    // component wakes), _endingTime (seconds).
    static void Describe(Engine::Fields<Music>& f);

    // Whether the music is meant to play (the player's choice, once the first touch has
    // started it). Only the flag: the next frame, or Play(), acts on it.
    bool IsPlay() const { return _isPlay; }
    void SetPlay(bool isPlay) { _isPlay = isPlay; }
    // Whether the active player is sounding.
    bool IsPlaying() const { return _activeSource->IsPlaying(); }

    // With IsPlay: starts the active player unless it plays already. Without: stops both.
    void Play();
    // Stops both players; the next frame with IsPlay starts the track from 0.
    void Restart();

    // Puts the track on both players (stopped, looping), in place of the one named by _clip.
    void SetClip(std::shared_ptr<Engine::AudioClip> clip);
    // The loop point in use: _endingTime when it lies inside the track, else the track's length.
    double LoopPoint() const;

    // The two players, for displays and tests.
    const Engine::AudioPlayer& FirstSource() const { return _firstSource; }
    const Engine::AudioPlayer& SecondSource() const { return _secondSource; }
    const Engine::AudioPlayer& ActiveSource() const { return *_activeSource; }

    void Awake() override;
    void Update() override;

private:
    Engine::AudioPlayer _firstSource;
    Engine::AudioPlayer _secondSource;
    Engine::AudioPlayer* _activeSource = &_firstSource;
    Engine::AudioPlayer* _inactiveSource = &_secondSource;
    std::string _clip = "music";
    float _endingTime = 0.0f;
    bool _isPlay = false;
    // Where the active player was last seen, so that a player stopped behind our back resumes there.
    float _activeSourceTime = 0.0f;
};

} // namespace Zelt::Sound
