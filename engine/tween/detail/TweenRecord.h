#pragma once

// Engine internal: the pooled state behind a tween handle. Only the files of engine/tween/
// include this.

#include <cstdint>
#include <functional>
#include <limits>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine::Detail {

inline constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

// A value reached through a getter and a setter.
template <typename T>
struct PropertyValue {
    std::function<T()> Get;
    std::function<void(T)> Set;
    T Target{};
    T Start{};
    T End{};
};

enum class NodeVector : std::uint8_t { LocalPosition, Position, LocalScale };

// A position or scale of a node.
struct NodeVectorValue {
    WeakRef<Node> Owner;
    NodeVector Channel = NodeVector::LocalPosition;
    Vector3 Target;
    Vector3 Start;
    Vector3 End;
};

// A rotation of a node (world or local).
struct NodeRotationValue {
    WeakRef<Node> Owner;
    bool World = false;
    Quaternion Target;
    Quaternion Start;
    Quaternion End;
};

// A node moved along a Catmull-Rom path that starts where the node is when the tween starts.
struct NodePathValue {
    WeakRef<Node> Owner;
    bool Local = false;
    bool LookAt = false;
    // Slot 0 is the start, filled in when the tween starts; then the given points.
    std::vector<Vector3> Points;
    CatmullRomPath Path;
};

using TweenValue =
    std::variant<std::monostate, PropertyValue<float>, PropertyValue<Vector2>, PropertyValue<Vector3>,
                 PropertyValue<Quaternion>, PropertyValue<Color>, NodeVectorValue, NodeRotationValue, NodePathValue>;

enum class RecordState : std::uint8_t { Free, Alive, Killed };
enum class RecordKind : std::uint8_t { Tween, Sequence };

// A part of a sequence: a tween (or sequence) record, or a callback.
struct SequenceItem {
    std::uint32_t Index = NoParent; // NoParent for a callback
    double Start = 0.0;
    double Length = 0.0;
    std::function<void()> Callback;
};

struct TweenSettings {
    double Delay = 0.0;
    double Duration = 0.0;
    int Loops = 1; // -1: endless
    LoopType Loop = LoopType::Restart;
    Ease Easing = Ease::Default;
    bool Relative = false;
    bool Unscaled = false;
    bool AutoKill = true;
    bool Playing = true;
};

struct TweenProgress {
    // Seconds since the start, the delay included.
    double Elapsed = 0.0;
    bool Advanced = false; // has been stepped (so it can no longer join a sequence)
    bool Started = false;  // the delay is over and the start values have been read
    bool Complete = false;
    bool Silenced = false; // inside a sequence, its target died: it sits out the rest
    bool Busy = false;     // being stepped: controls on it wait until the step is over
    bool PendingRestart = false;
    bool PendingComplete = false;
    bool PendingKill = false;
    // Sequences: where the play head was after the last step.
    std::int64_t LastLoop = 0;
    double LastLocal = 0.0;
    // Sequences: the play head stands at the start of a loop it has not left yet, so the
    // callbacks at exactly that time are still due.
    bool FreshLoop = true;
};

struct TweenRecord {
    RecordState State = RecordState::Free;
    RecordKind Kind = RecordKind::Tween;
    std::uint32_t Index = 0; // its own place in the pool
    std::uint32_t Generation = 1;
    std::uint32_t Parent = NoParent; // the sequence it is part of
    TweenSettings Settings;
    TweenProgress Progress;
    WeakRef<const Object> Target;
    // The target's address, to find its tweens even once it is gone (never dereferenced).
    const Object* TargetKey = nullptr;
    std::function<void()> CompleteCallback;
    std::function<void()> UpdateCallback;
    TweenValue Value;
    // Sequences only, sorted by start time (stable).
    std::vector<SequenceItem> Items;
    double LastAddedStart = 0.0;

    bool IsAlive() const { return State == RecordState::Alive; }
    bool IsNested() const { return Parent != NoParent; }
    bool IsEndless() const { return Settings.Loops < 0; }
    // The whole play time: delay and every loop (infinite for endless tweens).
    double TotalLength() const {
        return IsEndless() ? std::numeric_limits<double>::infinity()
                           : Settings.Delay + Settings.Duration * static_cast<double>(Settings.Loops);
    }
};

} // namespace Engine::Detail
