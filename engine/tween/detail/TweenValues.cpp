/*
 * Reads and writes the values of a tween, whichever kind the record's variant holds: a property
 * behind a getter and setter, a node's vector or rotation, or a node on a path. ReadStartValues
 * captures the start and works out the end or builds the path; ApplyValues uses that stored data,
 * so it has to come second. Both dereference the node's weak reference directly, so IsTargetDead
 * must have returned false first. An empty variant makes both do nothing.
 */
#include "engine/tween/detail/TweenValues.h"

#include <variant>

#include "engine/scene/Node.h"
#include "engine/tween/detail/TweenRecord.h"

namespace Engine::Detail {

namespace {

// Merges several lambdas into one overload set, so std::visit picks by the held type and a plain
// lambda beats a generic one when both match.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

template <typename T>
T Interpolate(T from, T to, float t) {
    return from + (to - from) * t;
}
// Rotations need slerp, as a component-wise blend would not stay a unit quaternion; overload
// resolution prefers this non-template function for Quaternion arguments.
Quaternion Interpolate(Quaternion from, Quaternion to, float t) { return Quaternion::Slerp(from, to, t); }

template <typename T>
T Offset(T start, T by) {
    return start + by;
}
Quaternion Offset(Quaternion start, Quaternion by) { return start * by; }

// Null means the value has no node of its own to check, as with a property or an empty value, not
// that a node has died.
const WeakRef<Node>* OwnerOf(const TweenValue& value) {
    return std::visit(Overloaded{
                          [](const NodeVectorValue& v) -> const WeakRef<Node>* { return &v.Owner; },
                          [](const NodeRotationValue& v) -> const WeakRef<Node>* { return &v.Owner; },
                          [](const NodePathValue& v) -> const WeakRef<Node>* { return &v.Owner; },
                          [](const auto&) -> const WeakRef<Node>* { return nullptr; },
                      },
                      value);
}

Vector3 Read(const Node& node, NodeVector channel) {
    switch (channel) {
    case NodeVector::LocalPosition:
        return node.LocalPosition();
    case NodeVector::Position:
        return node.Position();
    case NodeVector::LocalScale:
        return node.LocalScale();
    }
    return {};
}

void Write(Node& node, NodeVector channel, Vector3 value) {
    switch (channel) {
    case NodeVector::LocalPosition:
        node.SetLocalPosition(value);
        return;
    case NodeVector::Position:
        node.SetPosition(value);
        return;
    case NodeVector::LocalScale:
        node.SetLocalScale(value);
        return;
    }
}

// Eased progress outside 0 to 1 lands on the nearer end: 1.2 gives the end value and -0.1 the
// start. In between, floats from 2 to 10 at 0.25 give 2 + 8 * 0.25 = 4.
template <typename T>
T ValueAt(T start, T end, float eased) {
    // The ends are set exactly, not as a sum that rounds.
    if (eased <= 0.0f) {
        return start;
    }
    if (eased >= 1.0f) {
        return end;
    }
    return Interpolate(start, end, eased);
}

} // namespace

bool IsTargetDead(const TweenRecord& record) {
    // IsSet separates a target that was given and has since gone from one that was not given; the
    // latter does not count as dead here.
    if (record.Target.IsSet() && record.Target.Get() == nullptr) {
        return true;
    }
    const WeakRef<Node>* owner = OwnerOf(record.Value);
    return owner != nullptr && owner->Get() == nullptr;
}

// Reads the start values (the target is alive), and the end values of a relative tween.
void ReadStartValues(TweenRecord& record) {
    const bool relative = record.Settings.Relative;
    std::visit(Overloaded{
                   [](std::monostate&) {},
                   [&]<typename T>(PropertyValue<T>& v) {
                       // Without a getter the target doubles as the start, so an absolute tween
                       // then holds one value throughout.
                       v.Start = v.Get ? v.Get() : v.Target;
                       v.End = relative ? Offset(v.Start, v.Target) : v.Target;
                   },
                   [&](NodeVectorValue& v) {
                       v.Start = Read(*v.Owner.Get(), v.Channel);
                       v.End = relative ? v.Start + v.Target : v.Target;
                   },
                   [&](NodeRotationValue& v) {
                       const Node& node = *v.Owner.Get();
                       v.Start = v.World ? node.Rotation() : node.LocalRotation();
                       v.End = relative ? v.Start * v.Target : v.Target;
                   },
                   [&](NodePathValue& v) {
                       const Node& node = *v.Owner.Get();
                       const Vector3 start = v.Local ? node.LocalPosition() : node.Position();
                       // Slot 0 is reserved for the node's current position, so the list must hold
                       // at least one point on entry; the waypoints begin at index 1.
                       v.Points[0] = start;
                       if (relative) {
                           // Starts at 1 because slot 0 is already absolute: with the node at x =
                           // 2, a relative waypoint at x = 3 becomes 5.
                           for (std::size_t i = 1; i < v.Points.size(); ++i) {
                               v.Points[i] += start;
                           }
                       }
                       // Build comes after the shifts, since PointAt and TangentAt in ApplyValues
                       // work from the path built here.
                       v.Path.Build(v.Points);
                   },
               },
               record.Value);
}

// Sets the values at eased progress `eased` (the target is alive).
void ApplyValues(TweenRecord& record, float eased) {
    std::visit(Overloaded{
                   [](std::monostate&) {},
                   [&]<typename T>(PropertyValue<T>& v) {
                       if (v.Set) {
                           v.Set(ValueAt(v.Start, v.End, eased));
                       }
                   },
                   [&](NodeVectorValue& v) { Write(*v.Owner.Get(), v.Channel, ValueAt(v.Start, v.End, eased)); },
                   [&](NodeRotationValue& v) {
                       Node& node = *v.Owner.Get();
                       const Quaternion rotation = ValueAt(v.Start, v.End, eased);
                       if (v.World) {
                           node.SetRotation(rotation);
                       } else {
                           node.SetLocalRotation(rotation);
                       }
                   },
                   [&](NodePathValue& v) {
                       Node& node = *v.Owner.Get();
                       const Vector3 point = v.Path.PointAt(eased);
                       if (v.Local) {
                           node.SetLocalPosition(point);
                       } else {
                           node.SetPosition(point);
                       }
                       if (!v.LookAt) {
                           return;
                       }
                       const Vector3 direction = v.Path.TangentAt(eased);
                       // A squared length under 1e-10, meaning a length under 0.00001, gives no
                       // usable direction, so the node moves but keeps its rotation.
                       if (direction.SqrMagnitude() < 1e-10f) {
                           return;
                       }
                       if (v.Local) {
                           node.SetLocalRotation(Quaternion::LookRotation(direction));
                       } else {
                           node.SetRotation(Quaternion::LookRotation(direction));
                       }
                   },
               },
               record.Value);
}

} // namespace Engine::Detail
