#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "engine/render/TtfTextMeasurer.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/FormattedLocalizedText.h"
#include "localization/Localization.h"
#include "localization/LocalizedText.h"
#include "settings/GameSettings.h"
#include "support/uidemo/UiDemoFixture.h"
#include "ui/switches/ButtonSwitch.h"

namespace {

using UiDemoTests::Frame;
using UiDemoTests::UiDemoFixture;
using Zelt::Localization::Languages;

// Whether a text is the pattern with its placeholders ({0}, {1}, ...) filled in somehow: the
// parts between the placeholders stand in the text, in order, and nothing else does.
bool FillsPattern(const std::string& text, const std::string& pattern) {
    std::vector<std::string> parts{""};
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string::npos && close > i + 1 &&
            pattern.find_first_not_of("0123456789", i + 1) == close) {
            parts.emplace_back();
            i = close;
        } else {
            parts.back() += pattern[i];
        }
    }
    if (parts.size() == 1) {
        return text == pattern;
    }
    if (text.rfind(parts.front(), 0) != 0 || text.size() < parts.front().size() + parts.back().size() ||
        text.compare(text.size() - parts.back().size(), parts.back().size(), parts.back()) != 0) {
        return false;
    }
    std::size_t at = parts.front().size();
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        at = text.find(parts[i], at);
        if (at == std::string::npos) {
            return false;
        }
        at += parts[i].size();
    }
    return at <= text.size() - parts.back().size();
}

// What one localised text of the demo shows, against what its table says for its key.
struct Shown {
    std::string Path;
    std::string Key;
    std::string Text;
};

class UiDemoLanguage : public UiDemoFixture {
protected:
    // The localised texts of the scene: those on screen, or with `all` those of the windows
    // too (whose texts are only made when a window first opens).
    std::vector<Shown> Texts(bool all) const {
        std::vector<Shown> shown;
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            for (const auto* text : scene.Root(i).GetComponentsInChildren<Zelt::Localization::LocalizedText>(all)) {
                shown.push_back({Engine::FieldCodec::PathOf(text->GetNode()), text->Key(),
                                 text->GetNode().GetComponent<Engine::Text>()->GetText()});
            }
            for (const auto* text :
                 scene.Root(i).GetComponentsInChildren<Zelt::Localization::FormattedLocalizedText>(all)) {
                shown.push_back({Engine::FieldCodec::PathOf(text->GetNode()), text->Key(),
                                 text->GetNode().GetComponent<Engine::Text>()->GetText()});
            }
        }
        return shown;
    }

    // Every localised text with the keys it can show: its own, and both looks of a switch's
    // state label.
    struct Label {
        std::string Path;
        std::vector<std::string> Keys;
        const Engine::Text* Text;
    };
    std::vector<Label> Labels() const {
        std::vector<Label> labels;
        for (const Shown& shown : Texts(true)) {
            const Engine::Node& node = NodeAt(shown.Path);
            std::vector<std::string> keys{shown.Key};
            if (node.Name() == "State") {
                keys = {"settings.on", "settings.off"};
            }
            labels.push_back({shown.Path, keys, node.GetComponent<Engine::Text>()});
        }
        return labels;
    }

    // Checks that every text shows its key's text in the language; returns how many it checked.
    std::size_t ExpectEveryTextIn(Languages language, bool all = true) const {
        const std::map<std::string, std::string> table = UiDemoTests::ReadTable(language);
        const std::vector<Shown> texts = Texts(all);
        for (const Shown& text : texts) {
            const auto entry = table.find(text.Key);
            if (entry == table.end()) {
                ADD_FAILURE() << text.Path << " shows the key [" << text.Key << "], which the table does not have";
                continue;
            }
            EXPECT_TRUE(FillsPattern(text.Text, entry->second))
                << text.Path << " [" << text.Key << "] shows \"" << text.Text << "\", not \"" << entry->second << "\"";
        }
        return texts.size();
    }

    // Slides the shop in and opens both windows, so that every text of the demo exists.
    void OpenEverything() {
        Click(UiDemo::Paths::ShopTab);
        Settle();
        OpenLanguages();
    }

    // The switch that marks a language item as the choice.
    Zelt::UI::Switches::ButtonSwitch& Mark(const std::string& item) const {
        return At<Zelt::UI::Switches::ButtonSwitch>(std::string(UiDemo::Paths::LanguageItems) + "/" + item);
    }
};

TEST_F(UiDemoLanguage, EveryTextStartsInTheDeviceLanguage) {
    LoadDemo(Languages::Turkish);
    EXPECT_EQ(ExpectEveryTextIn(Languages::Turkish, false), 4u) << "the title, the two buttons and the hint";
    OpenEverything();
    EXPECT_EQ(ExpectEveryTextIn(Languages::Turkish), 34u)
        << "and the 8 of the shop, the 9 of the settings and the 13 of the languages";
}

TEST_F(UiDemoLanguage, ChoosingRussianChangesEveryTextAtOnce) {
    LoadDemo();
    OpenEverything();
    ExpectEveryTextIn(Languages::English);
    EXPECT_TRUE(Mark("Device").IsOn()) << "the choice starts automatic";

    Click(std::string(UiDemo::Paths::LanguageItems) + "/Russian");
    // No further frame: the click itself switched every text.
    ExpectEveryTextIn(Languages::Russian);
    EXPECT_EQ(At<Engine::Text>("Canvas/Hud/Top bar/Settings button/Label").GetText(), "Настройки");
    EXPECT_TRUE(Mark("Russian").IsOn());
    EXPECT_FALSE(Mark("Device").IsOn());
    EXPECT_FALSE(Mark("English").IsOn());
    const auto& settings = At<Zelt::Settings::GameSettings>("Settings");
    EXPECT_FALSE(settings.IsAutoLanguage());
    EXPECT_EQ(settings.Language(), Languages::Russian);
}

TEST_F(UiDemoLanguage, TheDeviceItemGoesBackToTheDeviceLanguage) {
    LoadDemo(Languages::German);
    OpenEverything();
    Click(std::string(UiDemo::Paths::LanguageItems) + "/Italian");
    ExpectEveryTextIn(Languages::Italian);

    Click(std::string(UiDemo::Paths::LanguageItems) + "/Device");
    ExpectEveryTextIn(Languages::German);
    EXPECT_TRUE(Mark("Device").IsOn());
    EXPECT_FALSE(Mark("Italian").IsOn());
    EXPECT_TRUE(At<Zelt::Settings::GameSettings>("Settings").IsAutoLanguage());
}

TEST_F(UiDemoLanguage, EveryTextFitsItsRectangleInEveryLanguage) {
    const Languages languages[] = {Languages::English, Languages::German,     Languages::Portuguese, Languages::Russian,
                                   Languages::Spanish, Languages::Indonesian, Languages::French,     Languages::Polish,
                                   Languages::Turkish, Languages::Italian};
    LoadDemo();
    OpenEverything();
    const std::vector<Label> labels = Labels();
    ASSERT_EQ(labels.size(), 34u);
    // The font the renderer draws with, on the demo's canvas at one unit per pixel.
    const Engine::TtfTextMeasurer& measurer = Engine::TtfTextMeasurer::Shared();
    for (const Languages language : languages) {
        SCOPED_TRACE(Zelt::Localization::EnglishName(language));
        const std::map<std::string, std::string> table = UiDemoTests::ReadTable(language);
        for (const Label& label : labels) {
            const Engine::UiRect rect = At<Engine::RectTransform>(label.Path).Rect();
            for (const std::string& key : label.Keys) {
                // Placeholders filled with the longest the demo writes there.
                std::string text = table.at(key);
                if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
                    text.replace(at, 3, key == "progress.time_left" ? "01M : 05S" : "99999");
                }
                const Engine::Vector2 size = measurer.Measure(text, label.Text->FontSize());
                EXPECT_LE(size.x, rect.width) << label.Path << ": \"" << text << "\" is too wide";
                EXPECT_LE(size.y, rect.height) << label.Path << ": \"" << text << "\" is too high";
            }
        }
    }
}

} // namespace
