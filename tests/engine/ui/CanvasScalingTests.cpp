#include <gtest/gtest.h>

#include "support/engine/ui/UiTestSupport.h"

namespace {

using Engine::Vector2;

struct ScalingCase {
    const char* Name;
    Vector2 Screen;
    float Match;
    float ExpectedFactor;
    Vector2 ExpectedCanvasSize;
};

// The reference is 1080 x 1920. On 720 x 1280 both ratios are 2/3, so the match cannot matter.
// On 1536 x 2048 the width ratio is 1.4222 and the height ratio 1.0667; half-way is their
// geometric mean, 1.23168 (an arithmetic blend would give 1.24444).
const ScalingCase ScalingCases[] = {
    {"720x1280, match width", {720, 1280}, 0.0f, 2.0f / 3.0f, {1080, 1920}},
    {"720x1280, half-way", {720, 1280}, 0.5f, 2.0f / 3.0f, {1080, 1920}},
    {"720x1280, match height", {720, 1280}, 1.0f, 2.0f / 3.0f, {1080, 1920}},
    {"1536x2048, match width", {1536, 2048}, 0.0f, 1536.0f / 1080.0f, {1080, 1440}},
    {"1536x2048, half-way", {1536, 2048}, 0.5f, 1.2316806f, {1247.0766f, 1662.7688f}},
    {"1536x2048, match height", {1536, 2048}, 1.0f, 2048.0f / 1920.0f, {1440, 1920}},
};

class CanvasScaling : public UiTests::UiFixture {};

TEST_F(CanvasScaling, ScalesWithTheScreenBlendingWidthAndHeightInLogSpace) {
    canvas.SetReferenceResolution({1080, 1920});
    for (const ScalingCase& c : ScalingCases) {
        SCOPED_TRACE(c.Name);
        canvas.SetScreenSize(c.Screen.x, c.Screen.y);
        canvas.SetMatchWidthOrHeight(c.Match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.ExpectedFactor, 1e-4f);
        EXPECT_TRUE(UiTests::Near(canvas.Rect(), {0, 0, c.ExpectedCanvasSize.x, c.ExpectedCanvasSize.y}, 0.01f));
        EXPECT_TRUE(UiTests::Near(canvasRect.Rect(), canvas.Rect())) << "the canvas node's rect is not the canvas";
        // The far corner of the screen is the far corner of the canvas.
        const Vector2 corner = canvas.ScreenToCanvas(c.Screen);
        EXPECT_NEAR(corner.x, c.ExpectedCanvasSize.x, 0.01f);
        EXPECT_NEAR(corner.y, c.ExpectedCanvasSize.y, 0.01f);
    }
}

TEST_F(CanvasScaling, RectsAnchoredToTheCanvasFollowTheScreen) {
    canvas.SetMatchWidthOrHeight(0.0f);
    Engine::RectTransform& bar = canvasNode.CreateChild("Top bar").AddComponent<Engine::RectTransform>();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 200});
    canvas.SetScreenSize(1536, 2048);
    EXPECT_TRUE(UiTests::Near(bar.Rect(), {0, 1240, 1080, 200}));
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_TRUE(UiTests::Near(bar.Rect(), {0, 1720, 1440, 200}));
}

} // namespace
