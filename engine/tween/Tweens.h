#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Node;
class Object;

struct PathOptions {
    // Moves the local position (and, with LookAt, the local rotation) instead of the world one.
    bool Local = false;
    // Turns the node to face along the path, in the path's forward direction.
    bool LookAt = false;
};

// Making tweens. Each call starts a tween of `duration` seconds in the running Runtime's
// TweenManager (see there for when tweens advance) and returns its handle; without a running
// Runtime it throws InvalidOperationError. Start values are read when the tween starts (after
// its delay), not when it is made. A tween uses the ease Ease::Default unless set otherwise.
namespace Tweens {

// A value reached through a getter and a setter. The functions are called only while the
// tween runs; give the tween a target (SetTarget) when they reach into an object that may be
// destroyed first. "Alpha" and the anchored position of the interface go through these.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
// Rotations turn the shortest way (spherical interpolation).
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);

// Node conveniences: the node is the tween's target, so destroying it stops the tween and
// KillTweensOf(&node) finds it.
Tween Move(Node& node, Vector3 endValue, float duration);
Tween LocalMove(Node& node, Vector3 endValue, float duration);
// The local scale.
Tween Scale(Node& node, Vector3 endValue, float duration);
Tween Scale(Node& node, float endValue, float duration);
// Rotations turn the shortest way to the end rotation; given in Euler angles (degrees), the
// end rotation is Quaternion::Euler of them, so a turn by 360 degrees is no turn.
Tween LocalRotate(Node& node, Quaternion endValue, float duration);
Tween LocalRotate(Node& node, Vector3 endEulerDegrees, float duration);
Tween Rotate(Node& node, Quaternion endValue, float duration);
Tween Rotate(Node& node, Vector3 endEulerDegrees, float duration);
// Moves the node along a Catmull-Rom curve (see CatmullRomPath) from where it is when the
// tween starts through `points` in order, ending exactly on the last one, at an even speed
// before easing. With SetRelative the points are offsets from that start.
Tween PathCatmullRom(Node& node, std::span<const Vector3> points, float duration, PathOptions options = {});
Tween PathCatmullRom(Node& node, std::initializer_list<Vector3> points, float duration, PathOptions options = {});

// An empty sequence, to be filled before it starts.
Sequence NewSequence();

// See TweenManager. Without a running Runtime these do nothing (and IsTweening is false).
void KillTweensOf(const Object* target, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const Object* target);

} // namespace Tweens

} // namespace Engine
