/*
 * Keeps records in index order and reuses freed ones, last freed first, before making more. A
 * record goes from Acquire (alive) through being marked killed elsewhere to Release (free), and
 * Find accepts a handle only while serial, index and generation all match.
 */
#include "engine/tween/detail/TweenPool.h"

#include "engine/tween/detail/TweenRecord.h"

namespace Engine::Detail {

namespace {

// Shared by all pools, so a handle from an earlier pool is refused by a later one even if index
// and generation agree.
std::uint32_t g_lastSerial = 0;

} // namespace

TweenPool::TweenPool() : _serial(++g_lastSerial) {
    if (_serial == 0) {
        _serial = ++g_lastSerial; // wrapped: 0 marks the handles that refer to nothing
    }
    _records.reserve(256);
    _free.reserve(256);
}

TweenPool::~TweenPool() = default;

// Value, callbacks, items and target aren't reset here, because Release has already emptied them.
TweenRecord& TweenPool::Acquire(bool sequence) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        _records.push_back(std::make_unique<TweenRecord>());
        Record(index).Index = index;
    }
    TweenRecord& record = Record(index);
    record.State = RecordState::Alive;
    record.Kind = sequence ? RecordKind::Sequence : RecordKind::Tween;
    record.Parent = NoParent;
    record.Settings = {};
    record.Progress = {};
    if (sequence) {
        record.Settings.Easing = Ease::Linear;
    }
    record.LastAddedStart = 0.0;
    return record;
}

// Releasing twice is harmless: the second call finds the state Free and returns, so no index
// enters the free list twice.
void TweenPool::Release(std::uint32_t index) {
    TweenRecord& record = Record(index);
    if (record.State != RecordState::Killed) {
        return;
    }
    for (const SequenceItem& item : record.Items) {
        if (item.Index != NoParent) {
            Release(item.Index);
        }
    }
    record.State = RecordState::Free;
    ++record.Generation;
    record.Parent = NoParent;
    record.Target.Reset();
    record.TargetKey = nullptr;
    // Destroying these runs destructors of captured objects: the record is already free.
    record.Items.clear();
    record.CompleteCallback = nullptr;
    record.UpdateCallback = nullptr;
    record.Value = std::monostate{};
    // Comes last, so a destructor run above that makes a tween can't be handed this half-cleared
    // record.
    _free.push_back(index);
}

// The index is checked before Record, which does no bounds check.
TweenRecord* TweenPool::Find(TweenId id) {
    if (id.Manager != _serial || id.Index >= _records.size()) {
        return nullptr;
    }
    TweenRecord& record = Record(id.Index);
    return record.IsAlive() && record.Generation == id.Generation ? &record : nullptr;
}

} // namespace Engine::Detail
