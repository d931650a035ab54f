#pragma once

#include <vector>

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Tools {

// Scales an interface panel authored for a 7 : 3 (height : width) screen to the device's
// proportions when it is created: by the reference ratio over the screen's ratio, within
// [0.1, 1.2]. The permanent items (bars that must keep their on-screen height) get their
// height divided by the same factor, so the scale leaves them as tall as authored.
class AspectRatioStretching : public Engine::Component {
public:
    // The reference resolution; the width is the single-precision number nearest 7680 / 7.
    static constexpr float ReferenceWidth = 7680.0f / 7.0f;
    static constexpr float ReferenceHeight = 2560.0f;
    static constexpr float MinimumStretch = 0.1f;
    static constexpr float MaximumStretch = 1.2f;

    // Screen height over screen width, read at the first call and kept for the process.
    static float Resolution();
    // The next Resolution() reads the screen again (a test, or a screen that changed for good).
    static void ForgetResolution();
    // round(reference ratio, 3) / round(resolution, 3), rounding halves to even, limited to
    // [MinimumStretch, MaximumStretch].
    static float StretchFor(float resolution);

    // Designer data, set before the node comes alive.
    void SetPermanentItems(std::vector<Engine::WeakRef<Engine::RectTransform>> items);

    // Designer-set fields: _permanentItems.
    static void Describe(Engine::Fields<AspectRatioStretching>& f);

    void Awake() override;

private:
    static inline float _resolution = 0.0f;
    static inline bool _hasResolution = false;

    std::vector<Engine::WeakRef<Engine::RectTransform>> _permanentItems;
};

} // namespace Zelt::Tools
