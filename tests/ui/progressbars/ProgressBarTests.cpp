/*
 * Checks that progress bars turn a value from 0 to 1 into the property their target draws with: a
 * fill amount, a material number, a mask inset or a slider position. MakeBar puts the bar and its
 * target on one node, sets the options while it sleeps and wakes it. Two calls are compared
 * throughout: SetValue applies the bar's options, such as reversing or gliding, whereas ResetValue
 * writes at once and leaves them out. For animated bars, Run moves time on so that halfway and
 * final states can be read.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "support/ui/WidgetRig.h"
#include "ui/progressbars/ImageFillProgressBar.h"
#include "ui/progressbars/LinearFillProgressBar.h"
#include "ui/progressbars/RadialFillProgressBar.h"
#include "ui/progressbars/RectMaskProgressBar.h"
#include "ui/progressbars/SliderProgressBar.h"

namespace {

using namespace Zelt::UI::ProgressBars;

class ProgressBars : public WidgetRig::Fixture {
protected:
    // A woken bar of type B whose target of type T is on the same node under `field`.
    template <typename B, typename T>
    B& MakeBar(const char* field, bool reversed = false, bool animated = false) {
        Engine::Node& node = Dormant("Bar");
        AddRect(node, {0, 0, 400, 40});
        node.AddComponent<T>();
        auto& bar = node.AddComponent<B>();
        Set(bar, field, ".");
        Set(bar, "_isReverse", reversed);
        // Written only on request, so the other tests run with the component's own default.
        if (animated) {
            Set(bar, "_isAnimation", true);
        }
        Wake(node);
        return bar;
    }
    template <typename T>
    static T& TargetOf(const Engine::Component& bar) {
        // Works because MakeBar adds the target to the bar's node; the slider test, whose target
        // is on a child, does not use it.
        return *bar.GetNode().GetComponent<T>();
    }
};

TEST_F(ProgressBars, ImageFillShowsTheValueOrWhatIsLeftOfItWhenReversed) {
    struct Case {
        bool Reversed;
        float Value;
        float Fill;
    };
    // Reversed means 1 minus the value: 0.25 fills 0.75, and a full value leaves 0.
    const Case cases[] = {{false, 0.25f, 0.25f}, {true, 0.25f, 0.75f}, {false, 1.0f, 1.0f}, {true, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reversed " << c.Reversed << ", value " << c.Value);
        auto& bar = MakeBar<ImageFillProgressBar, Engine::Image>("_fill", c.Reversed);
        bar.SetValue(c.Value);
        EXPECT_FLOAT_EQ(TargetOf<Engine::Image>(bar).FillAmount(), c.Fill);
        bar.ResetValue(0.4f);
        EXPECT_FLOAT_EQ(TargetOf<Engine::Image>(bar).FillAmount(), 0.4f) << "a reset is never reversed";
        Engine::DestroyImmediate(bar.GetNode());
    }
}

TEST_F(ProgressBars, AnAnimatedImageFillGlidesThereInAQuarterOfASecond) {
    auto& bar = MakeBar<ImageFillProgressBar, Engine::Image>("_fill", true, true);
    Engine::Image& fill = TargetOf<Engine::Image>(bar);
    // The glide starts from a known 0 and heads for 1 - 0.25 = 0.75. Halfway through, the test
    // asks only for something strictly between the two, so it does not depend on the shape of the
    // curve.
    fill.SetFillAmount(0.0f);
    bar.SetValue(0.25f);
    Run(0.125);
    EXPECT_GT(fill.FillAmount(), 0.0f);
    EXPECT_LT(fill.FillAmount(), 0.75f);
    Run(0.125);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.75f) << "the reversed 0.25 after 0.25 s";

    // Reversed, this heads for 0. The reset comes after one frame, and the wait is twice the
    // length of a glide, so a glide still running would have left 0 and not 0.5.
    bar.SetValue(1.0f);
    Step();
    bar.ResetValue(0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f) << "a reset stops the glide";
}

TEST_F(ProgressBars, SpriteBarsSetTheMaterialPropertiesTheRendererDraws) {
    auto& linear = MakeBar<LinearFillProgressBar, Engine::SpriteRenderer>("_renderer");
    Engine::SpriteRenderer& line = TargetOf<Engine::SpriteRenderer>(linear);
    linear.SetValue(0.3f);
    // The fill point runs against the value: 1 - 0.3 = 0.7. The reset with the same 0.3 gives 1.0,
    // so it does not go through this formula.
    EXPECT_FLOAT_EQ(line.GetFloat("_FillPoint"), 0.7f);
    linear.ResetValue(0.3f);
    EXPECT_FLOAT_EQ(line.GetFloat("_FillPoint"), 1.0f);

    auto& radial = MakeBar<RadialFillProgressBar, Engine::SpriteRenderer>("_renderer");
    Engine::SpriteRenderer& arc = TargetOf<Engine::SpriteRenderer>(radial);
    radial.SetValue(0.25f);
    // The arc is in degrees: 0.25 × 360 = 90. Here too the reset gives a fixed-looking result,
    // 360, and not 90 for the same argument.
    EXPECT_FLOAT_EQ(arc.GetFloat("_Arc2"), 90.0f);
    radial.ResetValue(0.25f);
    EXPECT_FLOAT_EQ(arc.GetFloat("_Arc2"), 360.0f);
}

TEST_F(ProgressBars, RectMaskHidesWhatLiesBeyondTheValueWithItsRightInset) {
    struct Case {
        bool Reversed;
        float Value;
        float Inset;
    };
    // The inset is the hidden part of the 400 width: (1 - 0.25) × 400 = 300, or 0.25 × 400 = 100
    // when reversed. The values 0 and 1 hide everything and nothing.
    const Case cases[] = {{false, 0.25f, 300}, {true, 0.25f, 100}, {false, 0.0f, 400}, {false, 1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reversed " << c.Reversed << ", value " << c.Value);
        auto& bar = MakeBar<RectMaskProgressBar, Engine::RectMask>("_rectMask", c.Reversed);
        EXPECT_FLOAT_EQ(bar.Width(), 400) << "the mask's width is taken when the bar is created";
        bar.SetValue(c.Value);
        EXPECT_FLOAT_EQ(TargetOf<Engine::RectMask>(bar).Padding().Right, c.Inset);
        Engine::DestroyImmediate(bar.GetNode());
    }
}

TEST_F(ProgressBars, AnAnimatedRectMaskGlidesAndAResetStopsIt) {
    auto& bar = MakeBar<RectMaskProgressBar, Engine::RectMask>("_rectMask", false, true);
    Engine::RectMask& mask = TargetOf<Engine::RectMask>(bar);
    bar.SetValue(0.5f);
    Run(0.125);
    EXPECT_GT(mask.Padding().Right, 0);
    EXPECT_LT(mask.Padding().Right, 200);
    // Arrives while the mask is halfway to 200. The new glide starts from there and gets its full
    // quarter of a second to reach 300.
    bar.SetValue(0.25f);
    Run(0.25);
    EXPECT_FLOAT_EQ(mask.Padding().Right, 300) << "the newer value wins";

    bar.SetValue(1.0f);
    Step();
    // The interrupted glide was heading for an inset of 0; the reset puts (1 - 0.5) × 400 = 200,
    // and this must still stand after the wait.
    bar.ResetValue(0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(mask.Padding().Right, 200);
}

TEST_F(ProgressBars, SliderKeepsTheValueInItsRangeAndCanHideAtZero) {
    Engine::Node& node = Dormant("Bar");
    // The slider is on a child because the bar hides that node at zero; the bar's own node stays
    // active and can show it again.
    Engine::Node& handle = node.CreateChild("Slider");
    AddRect(handle, {0, 0, 400, 40});
    auto& slider = handle.AddComponent<Engine::Slider>();
    auto& bar = node.AddComponent<SliderProgressBar>();
    Set(bar, "_slider", "./Slider");
    Set(bar, "_range", Engine::DataValue::Array({0.1, 0.9}));
    Set(bar, "_isInactiveZero", true);
    Wake(node);

    struct Case {
        float Value;
        float Shown;
        bool Visible;
    };
    // Values are clamped to 0.1 and 0.9. Both 0.05 and 0 show as 0.1, but only 0 hides the slider,
    // so visibility depends on the value given and not on the clamped one.
    const Case cases[] = {{0.95f, 0.9f, true}, {0.05f, 0.1f, true}, {0.5f, 0.5f, true}, {0.0f, 0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        bar.SetValue(c.Value);
        EXPECT_FLOAT_EQ(slider.Value(), c.Shown);
        EXPECT_EQ(handle.ActiveSelf(), c.Visible);
    }

    // Changed on a bar that is already awake, and it applies from the next SetValue: 0.95 is
    // clamped to 0.9, and 1 - 0.9 = 0.1.
    Set(bar, "_isReverse", true);
    bar.SetValue(0.95f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.1f) << "reversed: 1 minus the clamped value";
    bar.ResetValue(0.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f) << "a reset ignores the range";
    EXPECT_FALSE(handle.ActiveSelf());
}

} // namespace
