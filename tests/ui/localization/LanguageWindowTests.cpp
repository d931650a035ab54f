/*
 * Runs the language window against real settings, localization and text tables, and checks that a
 * click on an item reaches all of them. SetUp builds the chain in order of need: settings, then
 * localization with its determinant, then a localized title, then the window with one system item
 * and three language items. A click changes the settings and the current language, the title
 * switches its text, and the marks move to the chosen item. Settings, resource root and device
 * language are global state, so TearDown puts them back for the next test.
 */
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

#include "engine/core/SystemLanguage.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "localization/Localization.h"
#include "localization/LocalizedText.h"
#include "localization/MobileLanguageDeterminant.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsData.h"
#include "support/ui/UiTestScene.h"
#include "ui/localization/LanguageItem.h"
#include "ui/localization/LanguageWindow.h"
#include "ui/localization/SystemLanguageItem.h"
#include "ui/switches/ButtonSwitch.h"
#include "ui/windows/StateWindow.h"
#include "ui/windows/animations/InstantWindowAnimation.h"

namespace {

using Zelt::Localization::Languages;
using Zelt::Localization::Localization;
using Zelt::UI::Switches::ButtonSwitch;

// The language window over the English, German and Russian fixture tables, on a device whose
// language is German, with a title on screen and automatic choice in the settings.
class LanguageWindowTest : public UiTestScene::Fixture {
protected:
    Zelt::Settings::GameSettings* settings = nullptr;
    Localization* localization = nullptr;
    Zelt::Localization::LanguageWindow* window = nullptr;
    Engine::Text* title = nullptr;
    ButtonSwitch* systemMark = nullptr;
    // Keyed by item name; being a map, it lists the marks in alphabetical order.
    std::map<std::string, ButtonSwitch*> marks;

    void SetUp() override {
        Fixture::SetUp();
        // Whether settings are loaded is asked of the class, not of an object, so a leftover from
        // another test would show here instead of causing confusing failures later.
        ASSERT_FALSE(Zelt::Settings::GameSettings::IsLoaded()) << "an earlier test left settings loaded";
        Engine::Resources::SetRoot(GROCER_TEST_DATA_DIR "/localization");
        // Set before localization wakes, because the automatic choice takes the device language
        // from here.
        Engine::SetDeviceLanguageOverride(Engine::SystemLanguage::German);

        settings = &scene.CreateNode("Settings").AddComponent<Zelt::Settings::GameSettings>();
        Game::Core::GameSettingsData automatic;
        automatic.IsAutoLanguage = true;
        settings->Init(automatic);
        Engine::Node& localizationNode = scene.CreateNode("Localization");
        // Kept inactive until the determinant is assigned, so that localization does not wake
        // without a way to choose its language.
        localizationNode.SetActive(false);
        auto& determinant = localizationNode.AddComponent<Zelt::Localization::MobileLanguageDeterminant>();
        localization = &localizationNode.AddComponent<Localization>();
        localization->SetLanguageDeterminant(&determinant);
        localizationNode.SetActive(true);

        // Held inactive while its fields are set, as a scene file does, so it wakes with its key.
        Engine::Node& titleNode = AddRect(canvasNode, "Title", {0, 1800, 500, 100}).GetNode();
        titleNode.SetActive(false);
        title = &titleNode.AddComponent<Engine::Text>();
        Set(titleNode.AddComponent<Zelt::Localization::LocalizedText>(), "_key", "shop_title");
        titleNode.SetActive(true);

        window = &AddWindow<Zelt::Localization::LanguageWindow, Zelt::UI::Windows::Animations::InstantWindowAnimation>(
            "Language");
        auto& system = AddItem<Zelt::Localization::SystemLanguageItem>("System", 0, systemMark);
        SetRef(*window, "_systemLanguageItem", system.GetNode());
        // The window holds its items as an array of node paths, so each path is collected as its
        // item is made and the whole array is set at the end.
        Engine::DataValue items = Engine::DataValue::Array();
        const std::pair<const char*, const char*> languages[] = {
            {"English", "English"}, {"German", "German"}, {"Russian", "Russian"}};
        // The system item sits at 0 and the others at 200, 400 and 600. With a height of 150 the
        // buttons do not overlap, so a click lands on one item only.
        float y = 200;
        for (const auto& [name, language] : languages) {
            // The lookup creates an empty entry for the name, and AddItem fills it through the
            // reference it is given.
            auto& item = AddItem<Zelt::Localization::LanguageItem>(name, y, marks[name]);
            Set(item, "_language", language);
            items.Append(PathOf(item.GetNode()));
            y += 200;
        }
        Set(*window, "_languageItems", items);
    }

    void TearDown() override {
        // The first step, and an immediate one: the next SetUp asserts that no settings are
        // loaded.
        Engine::DestroyImmediate(settings->GetNode()); // lets the next test load its settings
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        Engine::SetDeviceLanguageOverride(std::nullopt);
    }

    // An item: a button whose switch marks the choice, and the item component pointing at it.
    template <typename Item>
    Item& AddItem(const std::string& name, float y, ButtonSwitch*& mark) {
        Engine::Button& button = AddButton(window->GetNode(), name, {0, y, 400, 150});
        // Button, switch and item component all share this node, so both references below point at
        // it. The switch is returned through `mark`, because the tests read the choice from it.
        Engine::Node& node = button.GetNode();
        mark = &node.AddComponent<ButtonSwitch>();
        SetRef(*mark, "_button", node);
        Item& item = node.AddComponent<Item>();
        SetRef(item, "_selectButton", node);
        return item;
    }

    Engine::Button& ButtonOf(ButtonSwitch& mark) { return *mark.Button(); }

    // Which marks are on, for messages: "System", "German", ...
    std::string MarksOn() const {
        // The names of all lit marks are joined, for example "System, German". Comparing the whole
        // string proves both that the expected mark is on and that no other is.
        std::string on = systemMark->IsOn() ? "System" : "";
        for (const auto& [name, mark] : marks) {
            if (mark->IsOn()) {
                on += (on.empty() ? "" : ", ") + name;
            }
        }
        return on;
    }
};

TEST_F(LanguageWindowTest, OpeningMarksTheDeviceItemWhileTheChoiceIsAutomatic) {
    EXPECT_EQ(localization->Language(), Languages::German) << "automatic choice takes the device language";
    window->Open();
    EXPECT_EQ(MarksOn(), "System");
    EXPECT_EQ(title->GetText(), "Laden");
}

TEST_F(LanguageWindowTest, ChoosingALanguageTurnsAutomaticChoiceOffAndMovesTheMark) {
    window->Open();
    // One click has five visible effects, checked in turn: automatic choice off, the language
    // changed, the settings updated, the mark moved and the title rewritten.
    Click(ButtonOf(*marks["Russian"]));
    EXPECT_FALSE(settings->IsAutoLanguage()) << "a chosen language is no longer automatic";
    EXPECT_EQ(localization->Language(), Languages::Russian);
    EXPECT_EQ(settings->Language(), Languages::Russian) << "the choice goes into the settings";
    EXPECT_EQ(MarksOn(), "Russian") << "the mark moves to the chosen item only";
    EXPECT_EQ(title->GetText(), "Магазин") << "the texts on screen switch at once";

    Click(ButtonOf(*marks["English"]));
    EXPECT_EQ(MarksOn(), "English");
    EXPECT_EQ(title->GetText(), "Shop");
}

TEST_F(LanguageWindowTest, TheSystemItemSwitchesToTheDeviceLanguage) {
    window->Open();
    // English is chosen first, so that automatic choice is off and the system item has something
    // to switch back.
    Click(ButtonOf(*marks["English"]));
    Click(ButtonOf(*systemMark));
    EXPECT_TRUE(settings->IsAutoLanguage());
    EXPECT_EQ(localization->Language(), Languages::German) << "back to the device's language";
    EXPECT_EQ(MarksOn(), "System");
    EXPECT_EQ(title->GetText(), "Laden");
}

TEST_F(LanguageWindowTest, TheMarksAreRefreshedEachTimeTheWindowOpens) {
    window->Open();
    window->Close();
    // The changes are made in code while the window is closed, so the marks can be right
    // afterwards only if opening reads them again.
    settings->SetIsAutoLanguage(false);
    localization->SetLanguage(Languages::Russian);
    window->Open();
    EXPECT_EQ(MarksOn(), "Russian") << "a choice made elsewhere shows when the window opens again";
    window->Close();
    // The German button is clicked where it stood in the open window. Russian must remain, which
    // shows that closing also stops the items from taking clicks.
    Click(ButtonOf(*marks["German"]));
    EXPECT_EQ(localization->Language(), Languages::Russian) << "a closed window's items choose nothing";
}

} // namespace
