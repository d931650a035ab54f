/*
 * Checks that text is drawn and measured consistently, both with a TrueType font and with the
 * pixel font that stands in when none loads. The first tests call the font library directly for
 * glyphs, sizes, its cache of drawn lines and the fallback; the later ones go through the measurer
 * that gives UI texts their preferred size. Several tests use the shared library, while the cache
 * and fallback tests build their own to control its state. The default measurer is static, so the
 * test that changes it has to put it back.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FixedAdvanceTextMeasurer.h"
#include "engine/ui/Text.h"

namespace {

using Engine::FontLibrary;

// How many pixels of a run are fully covered: solid strokes, not just antialiasing.
int SolidPixels(const Engine::TextRun& run) {
    // A coverage byte of 255 is a fully inked pixel; lower values are partly covered edges.
    return static_cast<int>(std::count(run.Coverage.begin(), run.Coverage.end(), std::uint8_t{255}));
}

TEST(FontLibrary, DrawsEveryLanguageOfTheGameWithGlyphsOfItsOwn) {
    struct Case {
        const char* Language;
        const char* Sample;
    };
    // The letters each language needs beyond plain ASCII, in words the game shows.
    const Case cases[] = {
        {"English", "Shop upgrades: 1,250 coins"},
        {"German", "Größere Regale für Äpfel und Öl, Übung"},
        {"Portuguese", "Promoção: maçãs, pães e limões à venda"},
        {"Russian", "Магазин: Улучшения, ёлки, съешь щи"},
        {"Spanish", "¡Añade más estanterías! ¿Señal?"},
        {"Indonesian", "Tingkatkan rak dan kasir toko"},
        {"French", "Améliorer l'étagère, œufs, façade, très"},
        {"Polish", "Źdźbło, żółć, gęś, łąka, ńą, Ś"},
        {"Turkish", "İyileştir: Güçlü ağ, şık ıspanak, Ğ Ş Ç Ö Ü"},
        {"Italian", "Più scaffali, qualità, perché, così, però"},
    };
    FontLibrary& fonts = FontLibrary::Shared();
    // The checks in the loop mean nothing without the real font, so a failed load ends the test
    // here.
    ASSERT_TRUE(fonts.HasFont()) << "the game's font should load from " << fonts.FontPath();
    for (const Case& c : cases) {
        // A missing letter can still take up width, so the width check below wouldn't reveal it.
        EXPECT_TRUE(fonts.HasGlyphs(c.Sample)) << c.Language << ": the font lacks a letter of \"" << c.Sample << "\"";
        const Engine::TextRun& run = fonts.Line(c.Sample, 24);
        // Five font sizes make 120 pixels. The shortest sample has 26 characters, so this asks for
        // less than 5 pixels per character on average.
        EXPECT_GT(run.Width, 24 * 5) << c.Language << ": the line is too narrow to hold its text";
        EXPECT_EQ(run.Height, fonts.LineHeight(24)) << c.Language;
        EXPECT_GT(SolidPixels(run), 100) << c.Language << ": the run has hardly any ink";
    }
}

TEST(FontLibrary, MeasuresWhatItDrawsLineByLine) {
    FontLibrary& fonts = FontLibrary::Shared();
    const int size = 18;
    const int wide = fonts.Line("Kasse geöffnet", size).Width;
    const int narrow = fonts.Line("Ок", size).Width;
    ASSERT_GT(wide, narrow);
    // The wide line comes second, so measuring only the first line would fail. The trailing
    // newline opens a third, empty line that counts towards the height but not the width.
    const Engine::Vector2Int measured = fonts.Measure("Ок\nKasse geöffnet\n", size);
    EXPECT_EQ(measured.x, wide) << "the widest line decides the width";
    EXPECT_EQ(measured.y, 2 * fonts.LineSpacing(size) + fonts.LineHeight(size))
        << "three lines (the last one empty) take two spacings and one line";
    // Empty text measures zero in height too, although an empty line after a newline does take up
    // height.
    EXPECT_EQ(fonts.Measure("", size), (Engine::Vector2Int{0, 0}));
    EXPECT_EQ(fonts.Measure("text", 0), (Engine::Vector2Int{0, 0}));
    EXPECT_EQ(fonts.Line("", size).Width, 0);
}

TEST(FontLibrary, PixelSizesRoundTheScaledFontSize) {
    struct Case {
        float FontSize;
        float Scale;
        int Expected;
    };
    // Halves round up: 15 * 0.5 = 7.5 gives 8 and 10 * 2.25 = 22.5 gives 23, where rounding to
    // even would give 22. Results are also held between 0 and the maximum, so a negative size
    // becomes 0 and 1000 becomes MaxPixelSize.
    const Case cases[] = {
        {14.0f, 1.0f, 14},
        {14.0f, 0.5f, 7},
        {15.0f, 0.5f, 8},
        {10.0f, 2.25f, 23},
        {0.4f, 1.0f, 0},
        {-3.0f, 1.0f, 0},
        {1000.0f, 1.0f, FontLibrary::MaxPixelSize},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontLibrary::PixelSize(c.FontSize, c.Scale), c.Expected)
            << "font size " << c.FontSize << " at scale " << c.Scale;
    }
}

TEST(FontLibrary, KeepsAtMostItsCapacityOfLinesAndTheRecentOnesStay) {
    FontLibrary fonts;
    const Engine::TextRun& first = fonts.Line("Money: 0", 12);
    // Copied because the cached run may be evicted or redrawn later, and the final comparison
    // needs the pixels as first drawn.
    const std::vector<std::uint8_t> drawn = first.Coverage;
    // Together with "Money: 0" this draws RunCapacity + 51 different lines, so the cache has to
    // evict at least 51 times.
    for (std::size_t i = 1; i <= FontLibrary::RunCapacity + 50; ++i) {
        // A counter that changes every frame, with one label that is drawn every frame too.
        fonts.Line("Money: " + std::to_string(i), 12);
        fonts.Line("Money: 0", 12);
        ASSERT_LE(fonts.CachedRuns(), FontLibrary::RunCapacity) << "the cache grew past its capacity";
    }
    EXPECT_EQ(fonts.Line("Money: 0", 12).Coverage, drawn) << "a line renders the same after evictions";
    fonts.ClearRuns();
    EXPECT_EQ(fonts.CachedRuns(), 0u);
}

TEST(FontLibrary, MissingFontLogsThePathAndFallsBackToThePixelFont) {
    // Capturing starts before the library is built, so an error logged during construction is
    // caught too.
    Engine::LogCapture log;
    FontLibrary fonts("/nonexistent/fonts/Grocer.ttf");
    EXPECT_FALSE(fonts.HasFont());
    // An assertion, since the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(log.Errors().size(), 1u) << "one error when the font cannot be loaded";
    EXPECT_NE(log.Errors()[0].find("/nonexistent/fonts/Grocer.ttf"), std::string::npos) << log.Errors()[0];

    const Engine::TextRun& run = fonts.Line("Hi 42", 24);
    EXPECT_GT(run.Width, 0) << "the fallback still draws";
    EXPECT_GT(SolidPixels(run), 20) << "the fallback draws solid pixels";
    EXPECT_EQ(fonts.Measure("Hi 42", 24).x, run.Width) << "measuring agrees with the fallback's drawing";
    // The word has six letters but takes twelve bytes in UTF-8. Matching the width of six question
    // marks shows that cells are counted per letter, not per byte.
    EXPECT_EQ(fonts.Line("Привет", 24).Width, fonts.Line("??????", 24).Width)
        << "letters the pixel font lacks take one cell each";
    EXPECT_TRUE(fonts.HasGlyphs("SHOP 1/2"));
    EXPECT_FALSE(fonts.HasGlyphs("Привет")) << "the pixel font has no Cyrillic";
    EXPECT_EQ(log.Errors().size(), 1u) << "drawing with the fallback logs nothing more";
}

TEST(TtfTextMeasurer, GivesTextsThePreferredSizeTheRendererDraws) {
    FontLibrary& fonts = FontLibrary::Shared();
    struct Case {
        float Scale;
        float FontSize;
    };
    const Case cases[] = {{1.0f, 20.0f}, {2.0f, 16.0f}, {0.75f, 30.0f}};
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Text");
    Engine::Text& text = scene.CreateNode("Label").AddComponent<Engine::Text>();
    for (const Case& c : cases) {
        // The measurer lives for one pass of the loop, while the text keeps a pointer to it.
        Engine::TtfTextMeasurer measurer(fonts, c.Scale);
        text.SetText("Kaufen: 1.5K Münzen\nНанять");
        text.SetFontSize(c.FontSize);
        text.SetMeasurer(&measurer);
        const int pixels = FontLibrary::PixelSize(c.FontSize, c.Scale);
        const Engine::Vector2Int drawn = fonts.Measure(text.GetText(), pixels);
        // Preferred sizes are in unscaled units, so multiplying by the scale brings them back to
        // pixels. With size 30 at scale 0.75, 22.5 rounds to 23 pixels, and the text must report
        // the width drawn at 23 divided by 0.75.
        EXPECT_FLOAT_EQ(text.PreferredWidth() * c.Scale, static_cast<float>(drawn.x)) << "scale " << c.Scale;
        EXPECT_FLOAT_EQ(text.PreferredHeight() * c.Scale, static_cast<float>(drawn.y)) << "scale " << c.Scale;
        // Detaches the text before the measurer goes out of scope; otherwise it would be left with
        // a dangling pointer.
        text.SetMeasurer(nullptr);
    }
    Engine::TtfTextMeasurer broken(fonts, -1.0f);
    EXPECT_EQ(broken.ScaleFactor(), 1.0f) << "a factor that is not positive counts as 1";
}

TEST(TtfTextMeasurer, InstalledAsTheDefaultItMeasuresEveryTextWithoutAMeasurerOfItsOwn) {
    // Restores the fixed-advance default even when an expectation fails.
    struct DefaultGuard {
        // A default left installed would change text widths in later tests of the same process.
        ~DefaultGuard() { Engine::Text::SetDefaultMeasurer(nullptr); }
    } guard;
    // The shared measurer may carry a factor from elsewhere. At 1, size 20 means 20 pixels, so its
    // widths compare directly with the library's.
    Engine::TtfTextMeasurer::Shared().SetScaleFactor(1.0f);
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Text");
    Engine::Text& text = scene.CreateNode("Label").AddComponent<Engine::Text>();
    // "iiii" is narrow in a real font and two font sizes wide at a fixed advance.
    text.SetText("iiii");
    // The fixed advance is half the font size, so four letters at size 20 take 4 * 10 = 40.
    text.SetFontSize(20.0f);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40.0f) << "the fixed advance measures before a font is installed";

    Engine::Text::SetDefaultMeasurer(&Engine::TtfTextMeasurer::Shared());
    const float fontWidth = static_cast<float>(FontLibrary::Shared().Measure("iiii", 20).x);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), fontWidth) << "the installed default should measure";
    // Confirms that the two measurers disagree on this text; if they gave the same width, the
    // checks around it would prove nothing.
    EXPECT_LT(fontWidth, 40.0f);

    const Engine::FixedAdvanceTextMeasurer& fixed = Engine::FixedAdvanceTextMeasurer::Shared();
    // The font measurer is still the default here, so a width of 40 can come only from the text's
    // own measurer.
    text.SetMeasurer(&fixed);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40.0f) << "a text's own measurer wins over the default";

    // Both settings are cleared because a text looks to its own measurer first, then to the
    // default, and only then to the fixed advance.
    Engine::Text::SetDefaultMeasurer(nullptr);
    text.SetMeasurer(nullptr);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40.0f) << "nullptr puts the fixed advance back";
}

} // namespace
