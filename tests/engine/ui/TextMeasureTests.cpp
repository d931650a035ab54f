/*
 * Checks text measuring without a real font, first on the measurer itself and then through a Text
 * component. The fixed-advance measurer gives each code point half the font size in width and each
 * line the full font size in height. Text uses it by default and asks another measurer once one is
 * set.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/ui/FixedAdvanceTextMeasurer.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"

namespace {

using Engine::FixedAdvanceTextMeasurer;

struct MeasureCase {
    const char* Name;
    std::string Utf8;
    std::size_t CodePoints;
};

// Byte counts would be twice (Cyrillic) or more than the code points.
const MeasureCase MeasureCases[] = {
    {"ASCII", "Milk", 4},
    {"Cyrillic, two bytes each", "Молоко", 6},
    {"Turkish with dotted capital I and cedilla", "İstanbul'da şöyle", 17},
    {"Turkish dotless i", "ılık süt", 8},
    {"four-byte emoji", "\xF0\x9F\x9B\x92 ok", 4},
    {"empty", "", 0},
};

TEST(FixedAdvanceMeasure, CountsCodePointsNotBytes) {
    const FixedAdvanceTextMeasurer& measurer = FixedAdvanceTextMeasurer::Shared();
    for (const MeasureCase& c : MeasureCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FixedAdvanceTextMeasurer::CountCodePoints(c.Utf8), c.CodePoints);
        const Engine::Vector2 size = measurer.Measure(c.Utf8, 20.0f);
        // "Milk" at size 20 is 4 * 10 = 40 wide; the empty string is 0 wide but still one line
        // high.
        EXPECT_FLOAT_EQ(size.x, 10.0f * static_cast<float>(c.CodePoints)) << "half the font size per code point";
        EXPECT_FLOAT_EQ(size.y, 20.0f);
    }
}

TEST(FixedAdvanceMeasure, TheWidestLineSetsTheWidthAndLinesAddHeight) {
    const Engine::Vector2 size = FixedAdvanceTextMeasurer::Shared().Measure("Сыр\nМороженое\nok", 10.0f);
    // The middle line has 9 letters of 5 each, which makes 45; three lines of 10 make 30.
    EXPECT_FLOAT_EQ(size.x, 45.0f);
    EXPECT_FLOAT_EQ(size.y, 30.0f);
}

class FixedWidthMeasurer final : public Engine::ITextMeasurer {
public:
    // The result ignores the text and differs from the default in both directions, so a test can
    // tell which measurer answered.
    Engine::Vector2 Measure(std::string_view, float fontSize) const override { return {123.0f, fontSize * 2}; }
};

class TextPreferredSize : public UiTests::UiFixture {};

TEST_F(TextPreferredSize, UsesTheDefaultMeasurerUnlessGivenAnother) {
    auto& text = AddRect(canvasNode, "Label", {0, 0, 10, 10}).GetNode().AddComponent<Engine::Text>();
    text.SetText("Şeker");
    text.SetFontSize(30);
    // Five code points at half of 30 give 75, although the label's rect is only 10 wide.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 75.0f);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 30.0f);
    const FixedWidthMeasurer font;
    text.SetMeasurer(&font);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 123.0f);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 60.0f);
    // Null brings back the default measurer; the label also outlasts the local font set above.
    text.SetMeasurer(nullptr);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 75.0f);
}

} // namespace
