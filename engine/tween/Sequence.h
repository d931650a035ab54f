#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

// A timeline of tweens, waits and callbacks played as one tween: it has its own delay, loops,
// ease (linear by default), callbacks and controls, and completes when its last part does.
// Made with Tweens::NewSequence().
//
// Parts are added only before the sequence starts (before the first frame after its
// creation) and only while it is not itself part of another sequence. A tween added must not
// have started, must belong to no other sequence and must not loop endlessly; from then on
// the sequence drives it (its own settings and controls are ignored, and it lives as long as
// the sequence). Sequences nest: a sequence is added like any tween.
//
// Within one frame the parts are brought up to date in the order of their start times.
// Callbacks added with AppendCallback are called whenever the play head passes them, also
// when a yoyo loop plays the sequence backwards. At the end of a restarting loop every part
// goes back to its start values, the last part first, without calling anything.
class Sequence : public Detail::TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenOptions(id) {}

    operator Tween() const { return Tween(_id); } // NOLINT: a sequence is a tween

    // Adds a tween after everything added so far.
    Sequence Append(Tween tween) const;
    // Adds a tween starting with the part added last (a tween, wait or callback).
    Sequence Join(Tween tween) const;
    // Adds a tween starting `atSeconds` after the start of the sequence.
    Sequence Insert(float atSeconds, Tween tween) const;
    // Adds a wait after everything added so far.
    Sequence AppendInterval(float seconds) const;
    // Adds a callback after everything added so far.
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    enum class Placement : std::uint8_t { Append, Join, Insert, Interval };
    // The checks and the placement shared by every way of adding a part: `seconds` is the
    // time of an insertion or the length of an interval.
    void Add(Placement placement, double seconds, TweenId child, std::function<void()> callback) const;
};

} // namespace Engine
