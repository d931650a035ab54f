/*
 * Computes one scale factor from the screen's proportions and applies it in Awake to the node,
 * then inversely to the heights of the permanent items. The screen ratio is cached for all
 * instances, so a size reported after the first read has no effect until ForgetResolution is
 * called.
 */
#include "core/tools/AspectRatioStretching.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tools/DeviceScreen.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::Tools {

namespace {

// To three decimals, halves to the even neighbour (the default rounding mode of nearbyint).
double RoundToThousandths(double value) { return std::nearbyint(value * 1000.0) / 1000.0; }

} // namespace

void AspectRatioStretching::Describe(Engine::Fields<AspectRatioStretching>& f) {
    f.Field("_permanentItems", &AspectRatioStretching::_permanentItems);
}

float AspectRatioStretching::Resolution() {
    if (!_hasResolution) {
        // Both sides are converted before dividing; in integers 1280 / 720 would be 1 instead of
        // about 1.778.
        _resolution = static_cast<float>(DeviceScreen::Height()) / static_cast<float>(DeviceScreen::Width());
        _hasResolution = true;
    }
    return _resolution;
}

void AspectRatioStretching::ForgetResolution() { _hasResolution = false; }

float AspectRatioStretching::StretchFor(float resolution) {
    const double reference = RoundToThousandths(static_cast<double>(ReferenceHeight / ReferenceWidth));
    // A 1080 x 2400 screen gives 2.333 / 2.222, about 1.05; 720 x 1280 gives 2.333 / 1.778, about
    // 1.31, which is limited to 1.2.
    const double stretch = reference / RoundToThousandths(static_cast<double>(resolution));
    return std::clamp(static_cast<float>(stretch), MinimumStretch, MaximumStretch);
}

void AspectRatioStretching::SetPermanentItems(std::vector<Engine::WeakRef<Engine::RectTransform>> items) {
    _permanentItems = std::move(items);
}

void AspectRatioStretching::Awake() {
    const float a = StretchFor(Resolution());
    GetNode().SetLocalScale({a, a, 0.0f});
    for (const auto& item : _permanentItems) {
        if (Engine::RectTransform* rect = item.Get()) {
            // The lower limit on the factor keeps this divisor above zero. The current height is
            // what gets divided, so running this twice would shrink the items twice.
            rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, rect->Height() / a);
        }
    }
}

} // namespace Zelt::Tools
