#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Node;

// How a shake moves: Vibrato jolts per second, each of up to Strength along each axis.
struct ShakeOptions {
    // The largest offset along each axis. [Limit: >= 0]
    Vector3 Strength = Vector3::One();
    // Jolts per second. [Limit: >= 0]
    int Vibrato = 10;
    // How far, in degrees, each jolt may turn away from the way straight back from the last
    // one: 0 shakes to and fro along one line, 180 goes anywhere. [Limit: 0..180]
    float Randomness = 90.0f;
    // Rounds every offset to whole units.
    bool Snapping = false;
    // The jolts grow smaller towards the end; without it they keep their size to the last one.
    bool FadeOut = true;
};

namespace Tweens {

// Shakes a value about where it is when the tween starts and brings it back there at the end.
// The jolts are drawn from Engine::Random::Shared() when the tween is made, so a seeded run
// shakes the same way every time; stepping the tween allocates nothing. The tween runs from 0
// to 1 linearly (its ease should stay Linear). Give it a target when the functions reach into
// an object that may be destroyed first.
Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            const ShakeOptions& options = {});
// Shakes the node's local position; the node is the tween's target.
Tween ShakePosition(Node& node, float duration, const ShakeOptions& options = {});

} // namespace Tweens

} // namespace Engine
