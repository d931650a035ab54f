#include "audio/Music.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/serialization/Fields.h"

namespace Zelt::Sound {

void Music::Describe(Engine::Fields<Music>& f) {
    f.Field("_clip", &Music::_clip);
    f.Field("_endingTime", &Music::_endingTime);
}

void Music::Awake() {
    // A track given in code before the component woke wins over the named one.
    if (_firstSource.Clip() == nullptr && !_clip.empty()) {
        SetClip(Engine::AudioClip::Load(_clip));
    }
}

void Music::SetClip(std::shared_ptr<Engine::AudioClip> clip) {
    for (Engine::AudioPlayer* player : {&_firstSource, &_secondSource}) {
        player->SetClip(clip);
        player->SetLoop(true);
    }
    _activeSourceTime = 0.0f;
}

double Music::LoopPoint() const {
    const std::shared_ptr<Engine::AudioClip>& clip = _firstSource.Clip();
    const double length = clip != nullptr ? clip->Length() : 0.0;
    if (_endingTime > 0.0f && _endingTime < length) {
        return _endingTime;
    }
    return length;
}

void Music::Play() {
    if (_isPlay) {
        if (!_activeSource->IsPlaying()) {
            _activeSource->Play();
        }
    } else {
        _firstSource.Stop();
        _secondSource.Stop();
    }
}

void Music::Restart() {
    _firstSource.Stop();
    _secondSource.Stop();
    _activeSourceTime = 0.0f;
}

void Music::Update() {
    if (!_isPlay || _firstSource.Clip() == nullptr) {
        return;
    }
    if (!_activeSource->IsPlaying()) {
        _firstSource.Stop();
        _secondSource.Stop();
        _activeSource->SetTime(_activeSourceTime);
        _activeSource->Play();
    }
    const double position = _activeSource->Time();
    _activeSourceTime = static_cast<float>(position);
    const double loopPoint = LoopPoint();
    if (position >= loopPoint) {
        // The old player is left playing: its tail sounds over the new start.
        _activeSourceTime = 0.0f;
        std::swap(_activeSource, _inactiveSource);
        _activeSource->Stop();
        _activeSource->Play();
    } else if (_inactiveSource->IsPlaying() && _inactiveSource->Time() < loopPoint) {
        // The tail has played out and wrapped round to the start of the track.
        _inactiveSource->Stop();
    }
}

} // namespace Zelt::Sound
