#pragma once

namespace Engine::Detail {

struct TweenRecord;

// The values a tween moves, whatever their kind: a property through its getter and setter, a
// node's position, scale or rotation, or a node along a path.

// True when the tween's target or the node it moves has been destroyed.
bool IsTargetDead(const TweenRecord& record);
// Reads the start values (the target is alive), and the end values of a relative tween.
void ReadStartValues(TweenRecord& record);
// Sets the values at eased progress `eased` (the target is alive).
void ApplyValues(TweenRecord& record, float eased);

} // namespace Engine::Detail
