/*
 * Reduces each way of adding a part to a placement, a time and either a tween's id or a callback,
 * and hands them to Add. Add makes the checks, works out the start time from the sequence's
 * current end or its last added start, and leaves the storing to TweenManager::AddPart. A refused
 * part leaves the sequence as it was.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenRecord.h"

namespace Engine {

Sequence Sequence::Append(Tween tween) const {
    Add(Placement::Append, 0.0, tween.Id(), {});
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    Add(Placement::Join, 0.0, tween.Id(), {});
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    Add(Placement::Insert, static_cast<double>(atSeconds), tween.Id(), {});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Add(Placement::Interval, static_cast<double>(seconds), {}, {});
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    Add(Placement::Append, 0.0, {}, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    Add(Placement::Insert, static_cast<double>(atSeconds), {}, std::move(callback));
    return *this;
}

void Sequence::Add(Placement placement, double seconds, TweenId child, std::function<void()> callback) const {
    Detail::TweenRecord* sequence = TweenManager::FindTopLevel(_id);
    if (sequence == nullptr || sequence->Kind != Detail::RecordKind::Sequence) {
        return; // killed, or a handle that refers to nothing: like every control
    }
    // Advanced is set by the first step even if that falls within the delay, when Started is still
    // false.
    if (sequence->Progress.Advanced || sequence->Progress.Started) {
        Log::Warning("A sequence takes parts only before it starts; the part is ignored.");
        return;
    }
    Detail::TweenRecord* part = nullptr;
    // An empty id means no tween, so a default-constructed Tween given to Append counts as an
    // empty callback and is dropped without a warning.
    const bool isCallback = child == TweenId{};
    if (isCallback && placement != Placement::Interval && !callback) {
        return; // an empty callback: nothing to call
    }
    if (!isCallback) {
        part = TweenManager::FindTopLevel(child);
        // The lookup gives null for a part of another sequence, and a nested sequence was turned
        // away above, so sequences cannot contain each other in a circle.
        if (part == nullptr || part == sequence || part->Progress.Advanced || part->Progress.Started ||
            part->IsEndless() || child.Manager != _id.Manager) {
            Log::Warning("A tween joins a sequence only while it is active, has not started, belongs to no "
                         "sequence and does not loop endlessly; it is not added.");
            return;
        }
    }
    const double end = sequence->Settings.Duration;
    switch (placement) {
    case Placement::Interval:
        // A wait is not stored as a part, only as added length. With a duration of 2, a wait of
        // 0.5 makes it 2.5: a Join then starts at 2, an Append at 2.5.
        sequence->LastAddedStart = end;
        sequence->Settings.Duration = end + std::max(0.0, seconds);
        return;
    case Placement::Append:
        seconds = end;
        break;
    case Placement::Join:
        seconds = sequence->LastAddedStart;
        break;
    case Placement::Insert:
        break;
    }
    TweenManager::ForId(_id)->AddPart(*sequence, seconds, part, std::move(callback));
}

} // namespace Engine
