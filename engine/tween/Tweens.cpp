/*
 * Each public function here wraps its arguments in one of the TweenValue alternatives, and
 * TweenFactory moves that into a fresh pooled record and returns a handle to it. Tweens go through
 * Make and sequences through NewSequence, and both get the manager from Manager(), which throws
 * without a runtime. Nothing is read from the getter or the node at this point: only the end value
 * is stored, and the start is filled in later. The kill and query functions ask for the manager
 * themselves, so they can quietly do nothing.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenRecord.h"

namespace Engine {

namespace Detail {

// Fills new records; a friend of the manager.
struct TweenFactory {
    // Turns a missing runtime into an exception, so the code that makes records can use the
    // reference without a null check.
    static TweenManager& Manager() {
        TweenManager* manager = TweenManager::Current();
        if (manager == nullptr) {
            throw InvalidOperationError("Tweens need a running Runtime.");
        }
        return *manager;
    }

    static Tween Make(TweenValue value, float duration, const Object* target) {
        TweenManager& manager = Manager();
        // The id carries the record's index, which leads to the record itself. Pool records never
        // move, so the reference stays valid while the fields are filled.
        const TweenId id = manager.Allocate(false);
        TweenRecord& record = manager.Record(id.Index);
        record.Value = std::move(value);
        // Negative durations become 0: -2 gives 0.0, while 0.5 stays 0.5. The order of the
        // arguments matters, because std::max returns its first one when the comparison fails, so
        // a NaN duration also ends up as 0.0.
        record.Settings.Duration = std::max(0.0, static_cast<double>(duration));
        record.Target = target;
        record.TargetKey = target;
        return Tween(id);
    }

    // T is deduced from the function types and the end value together, so they must agree exactly;
    // the To overloads ensure this by passing std::function objects rather than bare lambdas. The
    // null target means that the tween belongs to no object until one is set on its handle.
    template <typename T>
    static Tween Property(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
        PropertyValue<T> value;
        value.Get = std::move(getter);
        value.Set = std::move(setter);
        value.Target = endValue;
        return Make(std::move(value), duration, nullptr);
    }

    // The node is stored twice: as Owner, through which the value reaches it, and as the record's
    // target, by which its tweens are found. Both are weak, so the tween doesn't keep the node
    // alive.
    static Tween Vector(Node& node, NodeVector channel, Vector3 endValue, float duration) {
        NodeVectorValue value;
        value.Owner = &node;
        value.Channel = channel;
        value.Target = endValue;
        return Make(std::move(value), duration, &node);
    }

    static Tween Rotation(Node& node, bool world, Quaternion endValue, float duration) {
        NodeRotationValue value;
        value.Owner = &node;
        value.World = world;
        value.Target = endValue;
        return Make(std::move(value), duration, &node);
    }

    // Copies the points, so the caller's span need only last for this call. Slot 0 is set aside
    // for the start: three given points make four slots, with the last given point in slot 3.
    static Tween Path(Node& node, std::span<const Vector3> points, float duration, PathOptions options) {
        NodePathValue value;
        value.Owner = &node;
        value.Local = options.Local;
        value.LookAt = options.LookAt;
        value.Points.reserve(points.size() + 1);
        value.Points.push_back(Vector3::Zero()); // the start, read when the tween starts
        value.Points.insert(value.Points.end(), points.begin(), points.end());
        value.Path.Reserve(value.Points.size());
        return Make(std::move(value), duration, &node);
    }

    // Bypasses Make, as a sequence starts without a value, a target or a duration of its own.
    static Sequence NewSequence() { return Sequence(Manager().Allocate(true)); }
};

} // namespace Detail

using Detail::TweenFactory;

namespace Tweens {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return TweenFactory::Property(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration) {
    return TweenFactory::Property(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
    return TweenFactory::Property(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration) {
    return TweenFactory::Property(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return TweenFactory::Property(std::move(getter), std::move(setter), endValue, duration);
}

Tween Move(Node& node, Vector3 endValue, float duration) {
    return TweenFactory::Vector(node, Detail::NodeVector::Position, endValue, duration);
}

Tween LocalMove(Node& node, Vector3 endValue, float duration) {
    return TweenFactory::Vector(node, Detail::NodeVector::LocalPosition, endValue, duration);
}

Tween Scale(Node& node, Vector3 endValue, float duration) {
    return TweenFactory::Vector(node, Detail::NodeVector::LocalScale, endValue, duration);
}

// Uniform scale: 2 becomes (2, 2, 2).
Tween Scale(Node& node, float endValue, float duration) {
    return Scale(node, Vector3{endValue, endValue, endValue}, duration);
}

Tween LocalRotate(Node& node, Quaternion endValue, float duration) {
    return TweenFactory::Rotation(node, false, endValue, duration);
}

// The angles are turned into a quaternion before the tween is made, so whole turns are lost: 450
// degrees about one axis ends in the same orientation as 90.
Tween LocalRotate(Node& node, Vector3 endEulerDegrees, float duration) {
    return LocalRotate(node, Quaternion::Euler(endEulerDegrees), duration);
}

Tween Rotate(Node& node, Quaternion endValue, float duration) {
    return TweenFactory::Rotation(node, true, endValue, duration);
}

Tween Rotate(Node& node, Vector3 endEulerDegrees, float duration) {
    return Rotate(node, Quaternion::Euler(endEulerDegrees), duration);
}

Tween PathCatmullRom(Node& node, std::span<const Vector3> points, float duration, PathOptions options) {
    return TweenFactory::Path(node, points, duration, options);
}

// The span points into the list's temporary array, which lasts until the call returns; that is
// enough because Path copies the points.
Tween PathCatmullRom(Node& node, std::initializer_list<Vector3> points, float duration, PathOptions options) {
    return TweenFactory::Path(node, std::span<const Vector3>(points.begin(), points.size()), duration, options);
}

Sequence NewSequence() { return TweenFactory::NewSequence(); }

// A null target is stopped here: tweens made by To have a null TargetKey until they are given a
// target, and a search for null must not pick them up.
void KillTweensOf(const Object* target, bool complete) {
    if (TweenManager* manager = TweenManager::Current(); manager != nullptr && target != nullptr) {
        manager->KillTweensOf(target, complete);
    }
}

void KillAll(bool complete) {
    if (TweenManager* manager = TweenManager::Current()) {
        manager->KillAll(complete);
    }
}

bool IsTweening(const Object* target) {
    const TweenManager* manager = TweenManager::Current();
    return manager != nullptr && manager->IsTweening(target);
}

} // namespace Tweens

} // namespace Engine
