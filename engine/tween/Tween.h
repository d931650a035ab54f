#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tween/Ease.h"

namespace Engine {

class Object;

// What a looping tween does at the end of each loop: start over, or play back to the start.
enum class LoopType : std::uint8_t { Restart, Yoyo };

// Identifies a tween of one TweenManager. The generation tells a recycled record from the
// tween that once lived in it, so an old id never reaches a newer tween.
struct TweenId {
    std::uint32_t Manager = 0;
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;
    friend bool operator==(TweenId, TweenId) = default;
};

namespace Detail {

// What every tween handle offers. A handle is a small value: copy it freely. Once its tween
// has been killed (or has completed and been killed automatically, or its runtime has gone),
// every call on it does nothing and every query answers false.
class TweenHandle {
public:
    TweenId Id() const { return _id; }

    // True until the tween is killed; a completed tween that is not killed automatically
    // stays active.
    bool IsActive() const;
    // Active, not paused and not complete (true during the delay).
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, without the delay, in seconds.
    float Duration() const;

    void Pause() const;
    void Play() const;
    // Back to the start (the delay included) and playing. The start values read when the
    // tween first started are kept, so a restarted move runs the same way again. A tween
    // that has completed can only be restarted when it is not killed automatically.
    void Restart() const;
    // Jumps to the end: the end values are set and the callbacks passed on the way are
    // called. Does nothing on an endlessly looping tween, which has no end.
    void Complete() const;
    // Stops the tween for good; with `complete`, it is first completed (see Complete).
    void Kill(bool complete = false) const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._id == b._id; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : _id(id) {}

    void ApplyDelay(float seconds) const;
    void ApplyEase(Ease ease) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyRelative(bool relative) const;
    void ApplyUpdate(bool unscaled) const;
    void ApplyTarget(const Object* target) const;
    void ApplyAutoKill(bool autoKill) const;
    void ApplyOnComplete(std::function<void()> callback) const;
    void ApplyOnUpdate(std::function<void()> callback) const;

    TweenId _id;
};

// The settings, returning the handle itself so that they chain:
// Tweens::Move(node, target, 1).SetEase(Ease::InOutQuad).OnComplete(...).
// Settings are taken at any time before the tween joins a sequence; the tweens inside a
// sequence are driven by it and ignore every setting and control.
template <typename Self>
class TweenOptions : public TweenHandle {
public:
    // Seconds to wait before starting; the start values are read when the delay is over.
    Self SetDelay(float seconds) const {
        ApplyDelay(seconds);
        return Me();
    }
    Self SetEase(Ease ease) const {
        ApplyEase(ease);
        return Me();
    }
    // Plays `loops` times (-1: endlessly; 0 counts as 1). A tween of no duration completes in
    // its first step whatever its loops.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        ApplyLoops(loops, type);
        return Me();
    }
    // Takes the end value as an offset from the start value (a rotation as one applied after
    // the start). Read when the tween starts, so it must be set before that.
    Self SetRelative(bool relative = true) const {
        ApplyRelative(relative);
        return Me();
    }
    // With `unscaled`, advances by real time (Time::UnscaledDeltaTime), which the time scale
    // does not slow; by default by game time (Time::DeltaTime).
    Self SetUpdate(bool unscaled) const {
        ApplyUpdate(unscaled);
        return Me();
    }
    // The object the tween belongs to: Tweens::KillTweensOf finds it by that, and once the
    // object is destroyed the tween stops without a further call of anything.
    Self SetTarget(const Object* target) const {
        ApplyTarget(target);
        return Me();
    }
    // By default a tween is killed once it completes; without, it stays for Restart.
    Self SetAutoKill(bool autoKill) const {
        ApplyAutoKill(autoKill);
        return Me();
    }
    // Called once when the tween completes (again after each Restart).
    Self OnComplete(std::function<void()> callback) const {
        ApplyOnComplete(std::move(callback));
        return Me();
    }
    // Called after every step that set the values.
    Self OnUpdate(std::function<void()> callback) const {
        ApplyOnUpdate(std::move(callback));
        return Me();
    }

protected:
    using TweenHandle::TweenHandle;

private:
    Self Me() const { return static_cast<const Self&>(*this); }
};

} // namespace Detail

// A handle to a running tween. A default-constructed handle refers to nothing.
class Tween : public Detail::TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenOptions(id) {}
};

} // namespace Engine
