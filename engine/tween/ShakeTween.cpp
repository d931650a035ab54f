#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

// The path of a shake: offsets at even steps of the tween's progress, from 0 at the start
// through one offset per jolt back to 0 at the end.
struct ShakePath {
    std::vector<Vector3> Points;
    Vector3 Origin;
    bool HasOrigin = false;

    Vector3 OffsetAt(float progress) const {
        const std::size_t segments = Points.size() - 1;
        const float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
        const std::size_t index = std::min(static_cast<std::size_t>(scaled), segments - 1);
        const float within = scaled - static_cast<float>(index);
        return Vector3::Lerp(Points[index], Points[index + 1], within);
    }
};

Vector3 RandomDirection(Random& random) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Vector3 v{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() > 1e-4f) {
            return v.Normalized();
        }
    }
    return Vector3::Right();
}

Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

std::shared_ptr<ShakePath> MakePath(float duration, const ShakeOptions& options) {
    auto path = std::make_shared<ShakePath>();
    // At least one jolt, so that a short or slow shake still moves.
    const int jolts =
        std::max(1, static_cast<int>(static_cast<float>(std::max(0, options.Vibrato)) * std::max(0.0f, duration)));
    const float spread = std::clamp(options.Randomness, 0.0f, 180.0f) * 0.5f;
    Random& random = Random::Shared();
    path->Points.reserve(static_cast<std::size_t>(jolts) + 2);
    path->Points.push_back(Vector3::Zero());
    Vector3 direction = RandomDirection(random);
    for (int i = 0; i < jolts; ++i) {
        if (i > 0) {
            // Back the other way, turned by up to half the randomness about each axis.
            const Quaternion turn = Quaternion::Euler(random.Range(-spread, spread), random.Range(-spread, spread),
                                                      random.Range(-spread, spread));
            direction = (turn * -direction).Normalized();
        }
        const float size = options.FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(jolts) : 1.0f;
        Vector3 offset = Vector3::Scale(direction, options.Strength) * size;
        if (options.Snapping) {
            offset = Snap(offset);
        }
        path->Points.push_back(offset);
    }
    path->Points.push_back(Vector3::Zero());
    return path;
}

} // namespace

namespace Tweens {

Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            const ShakeOptions& options) {
    std::shared_ptr<ShakePath> path = MakePath(duration, options);
    // The progress runs 0..1; its getter is read once when the tween starts, which is when the
    // origin is taken.
    auto progressGetter = [path, getter = std::move(getter)]() {
        if (!path->HasOrigin) {
            path->Origin = getter();
            path->HasOrigin = true;
        }
        return 0.0f;
    };
    auto progressSetter = [path, setter = std::move(setter)](float progress) {
        if (path->HasOrigin) {
            setter(path->Origin + path->OffsetAt(progress));
        }
    };
    return To(std::move(progressGetter), std::move(progressSetter), 1.0f, duration).SetEase(Ease::Linear);
}

Tween ShakePosition(Node& node, float duration, const ShakeOptions& options) {
    WeakRef<Node> owner(&node);
    return Shake(
               [owner] {
                   const Node* n = owner.Get();
                   return n != nullptr ? n->LocalPosition() : Vector3::Zero();
               },
               [owner](Vector3 position) {
                   if (Node* n = owner.Get()) {
                       n->SetLocalPosition(position);
                   }
               },
               duration, options)
        .SetTarget(&node);
}

} // namespace Tweens

} // namespace Engine
