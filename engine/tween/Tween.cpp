/*
 * Carries out the calls on a tween handle by looking its record up anew each time, so a handle
 * holds no pointer that could go stale. Queries use Find and so also answer for parts of a
 * sequence; controls and settings use FindTopLevel, which makes them do nothing on a part.
 * Settings are written straight into the record, while Restart, Complete and Kill go through the
 * manager, which may have to put them off until a running step ends.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenRecord.h"

namespace Engine::Detail {

bool TweenHandle::IsActive() const { return TweenManager::Find(_id) != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenRecord* record = TweenManager::Find(_id);
    if (record == nullptr) {
        return false;
    }
    // A tween inside a sequence plays while the sequence does.
    TweenManager* manager = TweenManager::ForId(_id);
    // Only the outermost sequence's flags count, so a part that has reached its own end still
    // reports playing while that sequence runs.
    while (record->IsNested()) {
        record = &manager->Record(record->Parent);
    }
    return record->Settings.Playing && !record->Progress.Complete;
}

// Reads the tween's own record, even inside a sequence. With automatic killing on, this is true
// within OnComplete and false once the step has ended.
bool TweenHandle::IsComplete() const {
    const TweenRecord* record = TweenManager::Find(_id);
    return record != nullptr && record->Progress.Complete;
}

float TweenHandle::Duration() const {
    const TweenRecord* record = TweenManager::Find(_id);
    return record != nullptr ? static_cast<float>(record->Settings.Duration) : 0.0f;
}

// Update skips the record from now on, so its elapsed time stands still; Complete and Kill still
// work on a paused tween.
void TweenHandle::Pause() const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        record->Settings.Playing = false;
    }
}

void TweenHandle::Play() const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        record->Settings.Playing = true;
    }
}

void TweenHandle::Restart() const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        TweenManager::ForId(_id)->Restart(*record);
    }
}

void TweenHandle::Complete() const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        TweenManager::ForId(_id)->Complete(*record);
    }
}

void TweenHandle::Kill(bool complete) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        TweenManager::ForId(_id)->Kill(*record, complete);
    }
}

void TweenHandle::ApplyDelay(float seconds) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        // The delay is subtracted afresh at each step, so changing it on a running tween shifts
        // its position.
        record->Settings.Delay = std::max(0.0, static_cast<double>(seconds));
    }
}

void TweenHandle::ApplyEase(Ease ease) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        record->Settings.Easing = ease;
    }
}

void TweenHandle::ApplyLoops(int loops, LoopType type) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        // Any negative count is stored as -1 and 0 becomes 1, so -5 loops endlessly and 0 plays
        // once.
        record->Settings.Loops = loops < 0 ? -1 : std::max(1, loops);
        record->Settings.Loop = type;
    }
}

void TweenHandle::ApplyRelative(bool relative) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        record->Settings.Relative = relative;
    }
}

void TweenHandle::ApplyUpdate(bool unscaled) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        record->Settings.Unscaled = unscaled;
    }
}

void TweenHandle::ApplyTarget(const Object* target) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        record->Target = target;
        // KillTweensOf and IsTweening compare this key by address.
        record->TargetKey = target;
    }
}

void TweenHandle::ApplyAutoKill(bool autoKill) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        // Settle reads this after the callbacks of a step, so a change made in OnComplete still
        // takes effect.
        record->Settings.AutoKill = autoKill;
    }
}

void TweenHandle::ApplyOnComplete(std::function<void()> callback) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        record->CompleteCallback = std::move(callback);
    }
}

void TweenHandle::ApplyOnUpdate(std::function<void()> callback) const {
    if (TweenRecord* record = TweenManager::FindTopLevel(_id)) {
        record->UpdateCallback = std::move(callback);
    }
}

} // namespace Engine::Detail
