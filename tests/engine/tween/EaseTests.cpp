/*
 * Checks the easing curves against values worked out by hand and against the shape expected of
 * them: starting at 0, ending at exactly 1 and not falling in between. Both tests run over one
 * table, so a curve added there has to pass both, and one that overshoots by design would not fit.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;

struct EaseCase {
    const char* Name;
    Ease Curve;
    // The eased progress at t = 0, 0.25, 0.5 and 1, worked out by hand from the formulas.
    float Expected[4];
};

// Index i here belongs to Expected[i], so both arrays change together.
const float Times[4] = {0.0f, 0.25f, 0.5f, 1.0f};

// OutQuad at 0.25 gives 0.25 * 1.75 = 0.4375; InOutQuad at 0.5 gives 0.5 from either formula, so
// its two halves meet.
const EaseCase EaseCases[] = {
    {"Linear", Ease::Linear, {0.0f, 0.25f, 0.5f, 1.0f}},
    {"InQuad: t^2", Ease::InQuad, {0.0f, 0.0625f, 0.25f, 1.0f}},
    {"OutQuad: t(2 - t)", Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 1.0f}},
    {"InOutQuad: 2t^2, then 1 - 2(1 - t)^2", Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 1.0f}},
    // 1 - cos(pi/8), 1 - cos(pi/4)
    {"InSine: 1 - cos(t pi/2)", Ease::InSine, {0.0f, 0.0761205f, 0.2928932f, 1.0f}},
    // sin(pi/8), sin(pi/4)
    {"OutSine: sin(t pi/2)", Ease::OutSine, {0.0f, 0.3826834f, 0.7071068f, 1.0f}},
    // (1 - cos(pi/4)) / 2, (1 - cos(pi/2)) / 2
    {"InOutSine: (1 - cos(t pi)) / 2", Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 1.0f}},
    {"Default is OutQuad", Ease::Default, {0.0f, 0.4375f, 0.75f, 1.0f}},
};

TEST(Ease, EachCurveGivesItsValuesAtKnownTimesAndMeetsTheEndsExactly) {
    for (const EaseCase& c : EaseCases) {
        SCOPED_TRACE(c.Name);
        for (int i = 0; i < 4; ++i) {
            const float value = Engine::Easing::Evaluate(c.Curve, Times[i]);
            if (Times[i] == 0.0f || Times[i] == 1.0f) {
                // A tween ends on its end value only if the curve ends on exactly 1.
                EXPECT_EQ(value, c.Expected[i]) << "at t = " << Times[i];
            } else {
                EXPECT_NEAR(value, c.Expected[i], 1e-6f) << "at t = " << Times[i];
            }
        }
    }
}

TEST(Ease, EveryCurveRisesSteadilyFromStartToEnd) {
    for (const EaseCase& c : EaseCases) {
        SCOPED_TRACE(c.Name);
        float previous = 0.0f;
        // Dividing a counter avoids summing up rounding errors, so the last step is exactly t = 1.
        // Level stretches are allowed, a drop is not.
        for (int step = 1; step <= 100; ++step) {
            const float value = Engine::Easing::Evaluate(c.Curve, static_cast<float>(step) / 100.0f);
            EXPECT_GE(value, previous) << "falls back at t = " << step / 100.0;
            EXPECT_LE(value, 1.0f) << "overshoots at t = " << step / 100.0;
            previous = value;
        }
    }
}

} // namespace
