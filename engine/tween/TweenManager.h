#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/RuntimeService.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenPool.h"

namespace Engine {

class Object;
class Runtime;
class Sequence;

namespace Detail {
struct TweenRecord;
struct TweenFactory;
} // namespace Detail

// Runs the tweens of one Runtime. Made on first use for Runtime::Current() and owned by that
// runtime as one of its services, so it lives exactly as long as the runtime; game code
// reaches it through the Tweens functions and the handles.
//
// When tweens advance: once per frame after every Update, routine and LateUpdate of the frame,
// before the AfterLateUpdate hook and the frame's deferred destructions. So a tween sees the
// game's changes of the same frame, game code reads values one frame old, and a renderer in
// AfterLateUpdate draws this frame's values.
//
// Each tween advances by the frame's Time::DeltaTime, or Time::UnscaledDeltaTime if it was
// set to. A tween made before the tween step of a frame (in Start, Update, LateUpdate or
// between frames) takes that whole frame's delta in it: one of 1 s takes exactly the frames
// whose deltas add up to 1 s. A tween made during the step (by a tween callback) first
// advances in the next frame.
//
// Callbacks may create, complete, restart and kill any tween, their own included; a control
// of the tween being stepped waits until its step is over. Records are pooled: killing a
// tween recycles its record at the end of the next tween step, and once the pool has grown
// to the number of tweens alive at once, advancing them allocates nothing.
class TweenManager final : public RuntimeService {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Tweens;

    // The manager of the running Runtime, made on first use; nullptr without a runtime.
    static TweenManager* Current();

    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Kills every tween (outside sequences) whose target is `target`; with `complete`, each is
    // first completed. The target may be destroyed already.
    void KillTweensOf(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    // True while a tween (outside sequences) of `target` is active and the target alive.
    bool IsTweening(const Object* target) const;
    // The tweens and sequences alive outside sequences, playing or not.
    std::size_t ActiveCount() const;
    // The records made so far, in use or free.
    std::size_t PoolSize() const { return _pool.Size(); }

private:
    friend class Detail::TweenHandle;
    friend class Sequence;
    friend struct Detail::TweenFactory;

    struct Entry {
        std::uint32_t Index;
        std::uint32_t Generation;
    };

    struct PassKey {};

public:
    explicit TweenManager(PassKey);

private:
    // The manager of the running Runtime if it has been made; never makes one.
    static TweenManager* Existing();
    static TweenManager* ForId(TweenId id);
    static Detail::TweenRecord* Find(TweenId id);
    // The record behind a handle, unless it is killed or part of a sequence.
    static Detail::TweenRecord* FindTopLevel(TweenId id);

    TweenId Allocate(bool sequence);
    Detail::TweenRecord& Record(std::uint32_t index) { return _pool.Record(index); }
    void Update();
    void OnAfterLateUpdate() override { Update(); }
    // Steps a tween outside sequences to `elapsed`, then carries out what its callbacks asked.
    void Step(Detail::TweenRecord& record, double elapsed);
    void Settle(Detail::TweenRecord& record);
    // Moves a tween or sequence to `elapsed` seconds since its start. `root` is the tween
    // outside sequences being stepped; false once a callback has killed it, after which
    // nothing more is touched.
    bool Goto(Detail::TweenRecord& record, double elapsed, Detail::TweenRecord& root);
    bool GotoTween(Detail::TweenRecord& record, double elapsed, Detail::TweenRecord& root);
    bool GotoSequence(Detail::TweenRecord& sequence, double elapsed, Detail::TweenRecord& root);
    // After a move: OnUpdate, then OnComplete once the last loop is `finished`. False once a
    // callback has killed `root`.
    bool Report(Detail::TweenRecord& record, bool finished, Detail::TweenRecord& root);
    // Moves the play head of a sequence's parts from `from` to `to` (either way).
    bool MoveItems(Detail::TweenRecord& sequence, double from, double to, bool inclusive, Detail::TweenRecord& root);
    // Back to the start values, calling nothing.
    void Rewind(Detail::TweenRecord& record);
    void RewindItems(Detail::TweenRecord& sequence);
    void Restart(Detail::TweenRecord& record);
    void Complete(Detail::TweenRecord& record);
    void Kill(Detail::TweenRecord& record, bool complete);
    void KillSilently(Detail::TweenRecord& record);
    void MarkPartsKilled(Detail::TweenRecord& sequence);
    // Adds a part to a sequence: the tween `child`, or without one a callback.
    void AddPart(Detail::TweenRecord& sequence, double start, Detail::TweenRecord* child,
                 std::function<void()> callback);

    Detail::TweenPool _pool;
    // The tweens outside sequences, in order of creation; entries of killed or nested
    // records are dropped after each step.
    std::vector<Entry> _active;
    std::vector<std::uint32_t> _killed;
};

} // namespace Engine
