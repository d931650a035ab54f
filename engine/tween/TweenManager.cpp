/*
 * Advances the tweens once a frame and carries out their controls. Update takes each playing
 * top-level record through Step and Goto; a sequence then works out its play head and sends its
 * parts through Goto again, with the top-level record passed along as `root`. A Restart or
 * Complete asked for during a record's own step is only noted, and Settle performs it afterwards.
 * Killing marks a record at once, but its storage is released at the end of Update, so code still
 * running in it keeps its ground.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/tween/detail/TweenRecord.h"
#include "engine/tween/detail/TweenValues.h"

namespace Engine {

using Detail::NoParent;
using Detail::RecordKind;
using Detail::RecordState;
using Detail::SequenceItem;
using Detail::TweenRecord;

namespace {

// Absorbs the rounding of sums of frame deltas against a duration (ten frames of 0.1 s in
// floats are not exactly 1 s): within a microsecond of the end of a loop counts as the end.
constexpr double EndTolerance = 1e-6;
// A very short looping sequence asked to play thousands of loops in one long frame plays the
// last ones only (in pairs, so a yoyo keeps its direction).
constexpr std::int64_t MaxLoopsPerStep = 1000;

// Where a tween or sequence stands: the time within its current loop, which loop, and
// whether it has played all of them.
struct Position {
    // From 0 up to and including the duration: a finished tween stands at the end of its last
    // loop, not at 0 of a further one.
    double Local;
    std::int64_t Loop;
    bool Finished;
};

// `position` is the time since the end of the delay (not negative).
Position Locate(const TweenRecord& record, double position) {
    const double duration = record.Settings.Duration;
    // A tween of no duration is finished at once, which also keeps the division below from
    // dividing by zero.
    if (duration <= 0.0) {
        return {0.0, 0, true};
    }
    if (!record.IsEndless()) {
        const auto loops = static_cast<std::int64_t>(record.Settings.Loops);
        // With a duration of 1 and 3 loops, position 3.2 gives local 1 in loop 2, finished.
        if (position + EndTolerance >= duration * static_cast<double>(loops)) {
            return {duration, loops - 1, true};
        }
    }
    // With a duration of 1, position 2.5 gives loop 2, local 0.5. The tolerance can round up into
    // the next loop: 0.9999995 gives loop 1 and a local time just below 0, which the clamp lifts
    // to 0.
    const double loop = std::floor((position + EndTolerance) / duration);
    return {std::clamp(position - loop * duration, 0.0, duration), static_cast<std::int64_t>(loop), false};
}

// Loops count from 0, so a yoyo plays loops 0, 2, 4 forwards and 1, 3, 5 backwards.
bool IsBackwardLoop(const TweenRecord& record, std::int64_t loop) {
    return record.Settings.Loop == LoopType::Yoyo && (loop & 1) == 1;
}

// Exceptions end here, so a throwing callback is logged and its tween plays on, unlike a throw
// from reading or setting values, which kills the tween in Step.
void Invoke(const std::function<void()>& callback, const char* what) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween's ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in a tween's ") + what + ": unknown exception");
    }
}

// Calls a callback stored in a record. It runs from a local, so that the callback may
// replace itself (or kill its tween) without destroying the code that is running.
void InvokeSlot(std::function<void()>& slot, const char* what) {
    std::function<void()> running = std::move(slot);
    // A moved-from std::function may hold anything, so it is emptied explicitly; otherwise the
    // test after the call could not tell a replacement from a leftover.
    slot = nullptr;
    Invoke(running, what);
    if (!slot) {
        slot = std::move(running);
    }
}

} // namespace

// --- Lifetime and lookup ---------------------------------------------------------------------

TweenManager::TweenManager(PassKey) {
    _active.reserve(256);
    _killed.reserve(64);
}

// Callbacks destroyed with the records find no manager, so they touch nothing: the runtime has
// let go of its manager before destroying it.
TweenManager::~TweenManager() = default;

// Adds the manager to the runtime on first use; null only when there is no runtime. Existing
// merely looks, so a query or control on an old handle does not create a manager.
TweenManager* TweenManager::Current() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (TweenManager* manager = runtime->FindService<TweenManager>()) {
        return manager;
    }
    return &runtime->AddService(std::make_unique<TweenManager>(PassKey{}));
}

TweenManager* TweenManager::Existing() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->FindService<TweenManager>() : nullptr;
}

// The serial in the id must match the current manager's pool, so a handle left from another
// manager does not reach into this one.
TweenManager* TweenManager::ForId(TweenId id) {
    TweenManager* manager = Existing();
    return manager != nullptr && id.Manager == manager->_pool.Serial() ? manager : nullptr;
}

TweenRecord* TweenManager::Find(TweenId id) {
    TweenManager* manager = Existing();
    return manager != nullptr ? manager->_pool.Find(id) : nullptr;
}

TweenRecord* TweenManager::FindTopLevel(TweenId id) {
    TweenRecord* record = Find(id);
    return record != nullptr && !record->IsNested() ? record : nullptr;
}

TweenId TweenManager::Allocate(bool sequence) {
    TweenRecord& record = _pool.Acquire(sequence);
    // The entry remembers the generation as well as the index, so that it no longer matches once
    // the record is reused for another tween.
    _active.push_back({record.Index, record.Generation});
    return {_pool.Serial(), record.Index, record.Generation};
}

// --- The frame step --------------------------------------------------------------------------

void TweenManager::Update() {
    const auto scaled = static_cast<double>(Time::DeltaTime());
    const auto unscaled = static_cast<double>(Time::UnscaledDeltaTime());
    // Tweens made from here on (by callbacks) wait for the next frame.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a callback run by Step may create tweens, and the list may then
        // move in memory.
        const Entry entry = _active[i];
        TweenRecord& record = Record(entry.Index);
        if (!record.IsAlive() || record.Generation != entry.Generation || record.IsNested() ||
            !record.Settings.Playing || record.Progress.Complete) {
            continue;
        }
        const double delta = record.Settings.Unscaled ? unscaled : scaled;
        // While the clock stands still, tweens already stepped are left alone and get no OnUpdate.
        // A new one still takes its first step, so without a delay it reads its start values even
        // then.
        if (delta <= 0.0 && record.Progress.Advanced) {
            continue;
        }
        Step(record, record.Progress.Elapsed + delta);
    }
    // Parts leave the list here, since their sequence drives them. Until this sweep, stale entries
    // remain, which is why the other loops over the list repeat the same checks.
    std::erase_if(_active, [this](const Entry& entry) {
        const TweenRecord& record = Record(entry.Index);
        return !record.IsAlive() || record.Generation != entry.Generation || record.IsNested();
    });
    // By index: a destructor run by a recycling may kill more.
    for (std::size_t i = 0; i < _killed.size(); ++i) {
        _pool.Release(_killed[i]);
    }
    _killed.clear();
}

// Moves a top-level record to an absolute elapsed time, not by a delta. An exception thrown while
// reading or setting values, also in a nested part, kills the whole top-level tween.
void TweenManager::Step(TweenRecord& record, double elapsed) {
    record.Progress.Advanced = true;
    record.Progress.Busy = true;
    try {
        Goto(record, elapsed, record);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween, which is killed: ") + e.what());
        KillSilently(record);
    } catch (...) {
        Log::Error("Exception in a tween, which is killed: unknown exception");
        KillSilently(record);
    }
    // Must be cleared before Settle: with Busy still set, Restart would only set its pending flag
    // again and the loop there would never end.
    record.Progress.Busy = false;
    Settle(record);
}

// Performs what callbacks asked for during the step, then the automatic kill. The order matters: a
// restart asked for in OnComplete clears Complete first, so the last check leaves the tween alive
// to run again.
void TweenManager::Settle(TweenRecord& record) {
    while (record.IsAlive() && (record.Progress.PendingRestart || record.Progress.PendingComplete)) {
        if (record.Progress.PendingRestart) {
            record.Progress.PendingRestart = false;
            record.Progress.PendingComplete = false; // a restart asked for later wins
            Restart(record);
        } else {
            record.Progress.PendingComplete = false;
            Complete(record);
        }
    }
    if (record.IsAlive() && record.Progress.PendingKill) {
        record.Progress.PendingKill = false;
        KillSilently(record);
    }
    if (record.IsAlive() && record.Progress.Complete && record.Settings.AutoKill) {
        KillSilently(record);
    }
}

// Returns false when the top-level tween is dead and the whole step must unwind without touching
// further parts; true lets the caller go on, even if this record was skipped.
bool TweenManager::Goto(TweenRecord& record, double elapsed, TweenRecord& root) {
    if (record.Progress.Silenced) {
        return true;
    }
    if (IsTargetDead(record)) {
        // Stops without a further call of anything; inside a sequence the rest plays on.
        if (&record == &root) {
            KillSilently(record);
            return false;
        }
        record.Progress.Silenced = true;
        return true;
    }
    return record.Kind == RecordKind::Sequence ? GotoSequence(record, elapsed, root) : GotoTween(record, elapsed, root);
}

bool TweenManager::GotoTween(TweenRecord& record, double elapsed, TweenRecord& root) {
    Detail::TweenProgress& progress = record.Progress;
    progress.Elapsed = elapsed;
    const double position = elapsed - record.Settings.Delay;
    if (position < 0.0) {
        // Already started yet back within the delay, as when a yoyo sequence plays backwards over
        // this part: the start values are put back.
        if (progress.Started) {
            ApplyValues(record, 0.0f);
            progress.Complete = false;
        }
        return true;
    }
    if (!progress.Started) {
        // Rewind does not clear Started, so the start values are read once and a restart or a
        // later loop uses them again.
        progress.Started = true;
        ReadStartValues(record);
    }
    const Position at = Locate(record, position);
    // Stays 1 for a tween of no duration, which therefore goes straight to its end value.
    float fraction = 1.0f;
    if (record.Settings.Duration > 0.0) {
        fraction = static_cast<float>(at.Local / record.Settings.Duration);
        // Mirrored before easing, so the way back retraces the same curve: with a duration of 2,
        // local 0.5 in loop 1 gives 0.25, turned into 0.75. A yoyo of 2 loops thus finishes at its
        // start value.
        if (IsBackwardLoop(record, at.Loop)) {
            fraction = 1.0f - fraction;
        }
    }
    ApplyValues(record, Easing::Evaluate(record.Settings.Easing, fraction));
    return Report(record, at.Finished, root);
}

// Plays the parts from where the play head last stood (LastLoop, LastLocal) to the new time, loop
// by loop, so that callbacks in the loops between are not missed. FreshLoop tells that the head
// stands at the start of a loop and callbacks placed exactly there are still due.
bool TweenManager::GotoSequence(TweenRecord& sequence, double elapsed, TweenRecord& root) {
    Detail::TweenProgress& progress = sequence.Progress;
    const double position = elapsed - sequence.Settings.Delay;
    if (position < 0.0) {
        if (progress.Started) {
            Rewind(sequence);
        }
        progress.Elapsed = elapsed;
        return true;
    }
    progress.Elapsed = elapsed;
    if (!progress.Started) {
        progress.Started = true;
        progress.LastLoop = 0;
        progress.LastLocal = 0.0;
        progress.FreshLoop = true;
    }
    const double duration = sequence.Settings.Duration;
    // The play head on the parts' timeline for a time within a loop.
    const auto head = [&](std::int64_t loop, double local) {
        if (duration <= 0.0) {
            return 0.0;
        }
        const double forward = IsBackwardLoop(sequence, loop) ? duration - local : local;
        if (sequence.Settings.Easing == Ease::Linear) {
            return forward;
        }
        // The ease bends the time of the whole timeline, not the values of the parts: with a
        // duration of 4 and InQuad, local 2 puts the head at 1.
        return duration *
               static_cast<double>(Easing::Evaluate(sequence.Settings.Easing, static_cast<float>(forward / duration)));
    };
    const Position at = Locate(sequence, position);
    // A nested sequence can be sent back to an earlier loop by its parent. It then starts over and
    // plays forward from loop 0 to the wanted one.
    if (at.Loop < progress.LastLoop) {
        Rewind(sequence);
        // Rewind has set the elapsed time to 0, so it is stored again.
        progress.Elapsed = elapsed;
    }
    if (at.Loop - progress.LastLoop > MaxLoopsPerStep) {
        // Skips an even number of loops and leaves one or two to play through: from loop 0 to 5001
        // it skips 5000, to 5000 it skips 4998.
        progress.LastLoop += (at.Loop - progress.LastLoop - 1) / 2 * 2;
    }
    while (progress.LastLoop < at.Loop) {
        const double end = head(progress.LastLoop, duration);
        if (!MoveItems(sequence, progress.LastLocal, end, progress.FreshLoop, root)) {
            return false;
        }
        ++progress.LastLoop;
        if (sequence.Settings.Loop == LoopType::Restart) {
            // A restarting loop puts the parts back and begins afresh, so a callback at time 0 is
            // called again in each loop.
            RewindItems(sequence);
            progress.LastLocal = 0.0;
            progress.FreshLoop = true;
        } else {
            // A yoyo turns round where it stands. The start is not inclusive this time, so a
            // callback at the turning point is called once, not once for each direction.
            progress.LastLocal = end;
            progress.FreshLoop = false;
        }
    }
    const double target = head(at.Loop, at.Local);
    if (!MoveItems(sequence, progress.LastLocal, target, progress.FreshLoop, root)) {
        return false;
    }
    progress.LastLocal = target;
    progress.FreshLoop = false;
    return Report(sequence, at.Finished, root);
}

// OnUpdate comes before OnComplete. Complete is set before its callback runs, so IsComplete is
// already true there, and the callback is called only on the change from unfinished to finished.
// Returns false once a callback has killed the top-level tween.
bool TweenManager::Report(TweenRecord& record, bool finished, TweenRecord& root) {
    if (record.UpdateCallback) {
        InvokeSlot(record.UpdateCallback, "OnUpdate");
        if (!root.IsAlive()) {
            return false;
        }
    }
    if (!finished) {
        record.Progress.Complete = false;
        return true;
    }
    if (!record.Progress.Complete) {
        record.Progress.Complete = true;
        if (record.CompleteCallback) {
            InvokeSlot(record.CompleteCallback, "OnComplete");
            if (!root.IsAlive()) {
                return false;
            }
        }
    }
    return true;
}

// Moves the play head from `from` to `to`: calls the callbacks it passes and brings the parts it
// touches to their own local time. Items are sorted by start time, so going forwards the loop can
// stop at the first one beyond the head.
bool TweenManager::MoveItems(TweenRecord& sequence, double from, double to, bool inclusive, TweenRecord& root) {
    // The parts are fixed once the sequence has started, so the list stays as it is.
    std::vector<SequenceItem>& items = sequence.Items;
    const auto moveChild = [&](const SequenceItem& item) {
        TweenRecord& child = Record(item.Index);
        // Clamping lands a part exactly on its end when the head jumps past it: with start 1 and
        // length 2, a head at 5 gives 2, a head at 1.5 gives 0.5.
        const double local = std::clamp(to - item.Start, 0.0, item.Length);
        // A part already there is not stepped again, which would repeat its OnUpdate; one that has
        // never been stepped still gets its first step at 0.
        if (child.Progress.Advanced && child.Progress.Elapsed == local) {
            return true;
        }
        child.Progress.Advanced = true;
        return Goto(child, local, root);
    };
    if (to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const SequenceItem& item = items[i];
            if (item.Start > to) {
                break;
            }
            if (item.Index == NoParent) {
                // The end of the span counts and its start does not: going from 1 to 2 calls a
                // callback at 2, while one at 1 was called by the move that arrived there.
                if (item.Start > from || (inclusive && item.Start == from)) {
                    Invoke(item.Callback, "sequence callback");
                    if (!root.IsAlive()) {
                        return false;
                    }
                }
            } else if (item.Start + item.Length >= from && !moveChild(item)) {
                return false;
            }
        }
        return true;
    }
    // Backwards, the latest part goes first, so the earliest one has the last word on a shared
    // value.
    for (std::size_t i = items.size(); i-- > 0;) {
        const SequenceItem& item = items[i];
        if (item.Start > from) {
            continue;
        }
        if (item.Index == NoParent) {
            // Again the arrival counts and the departure does not: going from 3 to 1 calls a
            // callback at 1 but not one at 3.
            if (item.Start >= to && item.Start < from) {
                Invoke(item.Callback, "sequence callback");
                if (!root.IsAlive()) {
                    return false;
                }
            }
        } else if (item.Start + item.Length >= to && !moveChild(item)) {
            return false;
        }
    }
    return true;
}

// Takes a record back to elapsed time 0, so its delay runs again, without calling anything.
// Started is kept, and with it the start values. Parts that never started have set nothing and get
// no values here.
void TweenManager::Rewind(TweenRecord& record) {
    if (record.Kind == RecordKind::Sequence) {
        RewindItems(record);
        record.Progress.LastLoop = 0;
        record.Progress.LastLocal = 0.0;
        record.Progress.FreshLoop = true;
    } else if (record.Progress.Started && !record.Progress.Silenced) {
        // Checked before the values are set, because setting them would reach into an object that
        // is gone.
        if (IsTargetDead(record)) {
            record.Progress.Silenced = true;
        } else {
            ApplyValues(record, 0.0f);
        }
    }
    record.Progress.Elapsed = 0.0;
    record.Progress.Complete = false;
}

void TweenManager::RewindItems(TweenRecord& sequence) {
    // The last part first, so that where parts share a value the first one's start wins.
    for (std::size_t i = sequence.Items.size(); i-- > 0;) {
        const SequenceItem& item = sequence.Items[i];
        if (item.Index != NoParent) {
            Rewind(Record(item.Index));
        }
    }
}

// --- Controls --------------------------------------------------------------------------------

void TweenManager::Restart(TweenRecord& record) {
    if (!record.IsAlive() || record.IsNested()) {
        return;
    }
    // A callback of this tween is running further up the call stack; rewinding now would change
    // the progress that the step is still working with.
    if (record.Progress.Busy) {
        record.Progress.PendingRestart = true;
        return;
    }
    if (IsTargetDead(record)) {
        KillSilently(record);
        return;
    }
    // This runs outside Step, so exceptions from setting the values have to be caught here.
    try {
        Rewind(record);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween, which is killed: ") + e.what());
        KillSilently(record);
        return;
    } catch (...) {
        Log::Error("Exception in a tween, which is killed: unknown exception");
        KillSilently(record);
        return;
    }
    record.Settings.Playing = true;
}

// Steps straight to the total length, so the loops on the way are played through as in a long
// frame. Playing is not looked at, so a paused tween completes too.
void TweenManager::Complete(TweenRecord& record) {
    if (!record.IsAlive() || record.IsNested() || record.IsEndless() || record.Progress.Complete) {
        return;
    }
    if (record.Progress.Busy) {
        record.Progress.PendingComplete = true;
        return;
    }
    Step(record, record.TotalLength());
}

void TweenManager::Kill(TweenRecord& record, bool complete) {
    if (!record.IsAlive() || record.IsNested()) {
        return;
    }
    if (complete && !record.IsEndless() && !record.Progress.Complete) {
        if (record.Progress.Busy) {
            // Inside its own step the tween must first be completed and then killed, so both flags
            // are set and Settle handles them in that order.
            record.Progress.PendingComplete = true;
            record.Progress.PendingKill = true;
            return;
        }
        Complete(record);
        // Completing may already have killed it, through automatic killing or a callback.
        if (!record.IsAlive()) {
            return;
        }
    }
    // A plain kill takes effect even in the middle of a step, which then stops at its next check
    // of whether the root is alive.
    KillSilently(record);
}

void TweenManager::KillSilently(TweenRecord& record) {
    // Killing twice does nothing, so the index enters the list only once and the record is not
    // released twice.
    if (!record.IsAlive()) {
        return;
    }
    // The record stays as it is until the end of the next tween step: a callback of it may
    // still be running.
    record.State = RecordState::Killed;
    _killed.push_back(record.Index);
    MarkPartsKilled(record);
}

// Goes down through nested sequences. The parts are only marked, not added to the killed list, as
// the sequence's own entry there covers them.
void TweenManager::MarkPartsKilled(TweenRecord& sequence) {
    // The parts are recycled with their sequence; from now on their handles are stale too.
    for (const SequenceItem& item : sequence.Items) {
        if (item.Index != NoParent) {
            TweenRecord& part = Record(item.Index);
            part.State = RecordState::Killed;
            MarkPartsKilled(part);
        }
    }
}

// Looks at top-level tweens only: a part with this target plays on in its sequence. Null matches
// nothing; otherwise it would hit tweens whose key is null.
void TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (target == nullptr) {
        return;
    }
    // Tweens made by the callbacks of a completion are not looked at.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = _active[i];
        TweenRecord& record = Record(entry.Index);
        if (record.IsAlive() && record.Generation == entry.Generation && !record.IsNested() &&
            record.TargetKey == target) {
            Kill(record, complete);
        }
    }
}

void TweenManager::KillAll(bool complete) {
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = _active[i];
        TweenRecord& record = Record(entry.Index);
        if (record.IsAlive() && record.Generation == entry.Generation && !record.IsNested()) {
            Kill(record, complete);
        }
    }
}

bool TweenManager::IsTweening(const Object* target) const {
    if (target == nullptr) {
        return false;
    }
    // A tween whose target is destroyed does not count, although it may stay listed until its next
    // step. The key alone would not do, since a new object can occupy the old address.
    return std::any_of(_active.begin(), _active.end(), [&](const Entry& entry) {
        const TweenRecord& record = _pool.Record(entry.Index);
        return record.IsAlive() && record.Generation == entry.Generation && !record.IsNested() &&
               record.TargetKey == target && !IsTargetDead(record);
    });
}

// Paused tweens and completed ones kept for Restart count too; a sequence counts as one, whatever
// it holds.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_active.begin(), _active.end(), [&](const Entry& entry) {
        const TweenRecord& record = _pool.Record(entry.Index);
        return record.IsAlive() && record.Generation == entry.Generation && !record.IsNested();
    }));
}

void TweenManager::AddPart(TweenRecord& sequence, double start, TweenRecord* child, std::function<void()> callback) {
    SequenceItem item;
    // An insertion before the start of the sequence is moved to 0.
    item.Start = std::max(0.0, start);
    if (child != nullptr) {
        // Setting the parent makes the child nested: from here on Update passes it over and its
        // handle's controls and settings no longer find it.
        child->Parent = sequence.Index;
        item.Index = child->Index;
        // The length is taken once, with the loops set so far, and stays right because later
        // settings on the part are ignored.
        item.Length = child->TotalLength();
    } else {
        item.Callback = std::move(callback);
    }
    // Grows only when the part reaches past the end: with a duration of 2, a part of length 1
    // inserted at 5 makes it 6, while one at 0.5 leaves it at 2.
    sequence.Settings.Duration = std::max(sequence.Settings.Duration, item.Start + item.Length);
    sequence.LastAddedStart = item.Start;
    // After the parts that start at the same time: those added first come first.
    const auto at = std::upper_bound(sequence.Items.begin(), sequence.Items.end(), item.Start,
                                     [](double time, const SequenceItem& other) { return time < other.Start; });
    sequence.Items.insert(at, std::move(item));
}

} // namespace Engine
