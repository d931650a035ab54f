/*
 * Checks that interface components can be built from data: that each listed type is registered
 * with the expected fields, and that a scene file fills those fields in before the components
 * start to work. The first test compares the registry with a table of type and field names. The
 * fixture then loads a scene file for each of its tests, which look up nodes by path, run the
 * driver for a while and watch what the components do with the loaded values. Registration has to
 * come before loading, since the file refers to components by type name.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "ui/animations/AutomaticAnimation.h"
#include "ui/components/LoadingAnimation.h"
#include "ui/components/UrlOpener.h"
#include "ui/sideui/MovableSideUIAxisY.h"
#include "ui/tabs/SwitchableTabItem.h"
#include "ui/tabs/SwitchableTabs.h"

namespace {

using Engine::DataValue;
using Engine::FieldAccess;

TEST(InterfaceComponents, AreRegisteredWithTheirDesignerFields) {
    // The fixture calls this again before each of its tests in the same process, so it has to
    // tolerate repeated calls.
    Zelt::RegisterGameComponents();
    const Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
    // A type name as scene files write it, with its fields in the order of registration. An empty
    // list states that the type exposes no fields, which is checked as strictly as a full one.
    struct Case {
        const char* Type;
        std::vector<std::string> Fields;
    };
    const Case cases[] = {
        // Displays and progress bars.
        {"DoubleValueDisplay", {"_valueText", "_roundToUp"}},
        {"IntValueDisplay", {"_valueText"}},
        {"ProgressBarDisplay", {"_timerDisplay", "_progressBar"}},
        {"TimerDisplay", {}},
        {"TimerTimeDisplay", {"_timerDisplay", "_timerRenderer", "_timeFormatType"}},
        {"ProgressTimerDisplay", {"_progressBar", "_isActiveWait", "_temporaryBehaviour"}},
        {"CapacityTrackerDisplay", {"_capacityDisplay"}},
        {"IntValueCapacityTrackerDisplay", {"_capacityDisplay"}},
        {"ImageFillProgressBar", {"_isReverse", "_fill", "_isAnimation"}},
        {"LinearFillProgressBar", {"_isReverse", "_renderer"}},
        {"RadialFillProgressBar", {"_isReverse", "_renderer"}},
        {"RectMaskProgressBar", {"_isReverse", "_rectMask", "_isAnimation"}},
        {"SliderProgressBar", {"_isReverse", "_slider", "_range", "_isInactiveZero"}},
        // Buttons.
        {"FreePurchaseButton", {"_button"}},
        {"ReduceTimeButton", {"_button", "_price", "_reducePerOneCurrency"}},
        {"IntBuyButton", {"_isOn", "_button", "_priceText", "_isAlwaysActive", "_isRenderTotalCurrency"}},
        {"DoubleBuyButton", {"_isOn", "_priceText", "_button"}},
        {"ConditionDoubleBuyButton", {"_isOn", "_priceText", "_button"}},
        {"ConditionBuyButton", {"_isOn", "_priceText", "_button"}},
        {"UpgradeButton", {"_isOn", "_button", "_priceDisplay"}},
        {"IntUpgradeButton", {"_isOn", "_button", "_isRenderCurrentCurrency", "_priceDisplay"}},
        {"ImprovedUpgradeButton", {"_isOn", "_button", "_priceDisplay"}},
        {"PressedImprovedUpgradeButton", {"_isOn", "_button", "_priceDisplay"}},
        // Animations.
        {"ScaleAnimation", {"_time", "_targetScale"}},
        {"AdvancedScaleAnimation", {"_time", "_upperBound", "_lowerBound"}},
        {"ShakeWithPauseAnimation", {}},
        {"GroupAnimation", {"_collection"}},
        {"FadeAnimation", {"_renderer", "_fadeTime", "_isAlwaysActive"}},
        {"FadeCanvasGroupAnimation", {"_canvasGroup", "_fadeTime"}},
        {"FlashAnimation", {"_canvasGroup", "_fadeTime"}},
        {"SoarAnimation", {"_movementTime"}},
        {"ZoomAnimation", {"_target", "_targetZoom", "_time"}},
        {"StartStopAnimation", {"_startAnimation", "_stopAnimation"}},
        {"AutomaticAnimation", {"_animation"}},
        // Panels, tabs and the small pieces.
        {"MovableSideUIAxisX", {"_sideUI", "_offset", "_moveTime", "_moveType", "_isAlwaysActive"}},
        {"MovableSideUIAxisY", {"_sideUI", "_offset", "_moveTime", "_moveType"}},
        {"SwitchableTabItem", {"_isOn", "_button"}},
        {"SwitchableTabs", {"_tabs"}},
        {"SpriteAlphaComponent", {"_spriteRenderer"}},
        {"TextAlphaComponent", {"_textComponent"}},
        {"GridLayoutCustomizingSize", {"_layoutGroup"}},
        {"LoadingAnimation", {"_animationPanel", "_tickTime"}},
        {"ResetContentPosition", {"_content"}},
        {"ResetXContentPosition", {"_scrollRect", "_content"}},
        {"ResetYContentPosition", {"_scrollRect", "_content"}},
        {"UrlOpener", {"_button", "_url"}},
        {"VersionApplication", {"_version"}},
    };
    for (const Case& c : cases) {
        const Engine::ComponentTypeEntry* entry = registry.Find(c.Type);
        // A missing type ends the test here, because the entry is dereferenced next. A wrong field
        // list below is only noted, so the remaining types are still checked.
        ASSERT_NE(entry, nullptr) << c.Type << " must be registered";
        std::vector<std::string> names;
        for (const Engine::FieldInfo& field : entry->Fields) {
            names.push_back(field.Name);
        }
        // Compares names and order exactly, so a field that is added, dropped, renamed or moved
        // fails until the table follows. Renaming one also affects the scene files that set it by
        // name.
        EXPECT_EQ(names, c.Fields) << c.Type;
    }
}

// Gives each test a new driver with the pieces freshly loaded, so that a change made in one test
// cannot reach another. The driver is declared before the scene because the scene is created from
// it.
class InterfaceSceneFile : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Interface");

    void SetUp() override {
        Zelt::RegisterGameComponents();
        // The directory macro must expand to a string literal, as it is joined to the rest of the
        // path at compile time.
        Engine::SceneFiles::Load(scene, GROCER_TEST_DATA_DIR "/scenes/Scenes/InterfacePieces.json");
    }
    // Takes a path whose parts are separated by slashes, so "Shop tabs/Products" is the child
    // Products of the root node Shop tabs. The path must exist in the loaded file.
    Engine::Node& Find(const char* path) {
        Engine::Node* node = scene.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
};

TEST_F(InterfaceSceneFile, BuildsThePiecesWithTheirFieldsAndReferencesBeforeTheyWake) {
    // Nothing has been stepped yet, so the first tab must have been selected during the load
    // itself. That works only if the list of tabs was filled in before the group was enabled.
    auto& tabs = *Find("Shop tabs").GetComponent<Zelt::UI::Tabs::SwitchableTabs>();
    ASSERT_EQ(tabs.TabCount(), 2u);
    EXPECT_EQ(tabs.ActiveTab(), Find("Shop tabs/Products").GetComponent<Zelt::UI::Tabs::SwitchableTabItem>())
        << "enabled with a list from the file, the group selects its first tab";
    EXPECT_FALSE(Find("Shop tabs/Clerks").GetComponent<Zelt::UI::Tabs::SwitchableTabItem>()->IsOn());

    Engine::Node& badge = Find("Badge");
    // Four steps of 0.125 s add up to exactly 0.5 s in binary floating point, so the pulse is read
    // right at the end of its outward part, with no rounding in the time.
    driver.RunFor(0.5, 0.125);
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 1.5f) << "the automatic animation started the pulse from the file";

    // A component reference reads back as the node together with the component type, not as the
    // short form in which the file wrote it.
    EXPECT_EQ(FieldAccess::Get(*badge.GetComponent<Zelt::UI::Animations::AutomaticAnimation>(), "_animation").ToJson(),
              R"({"node":"Badge","component":"ScaleAnimation"})")
        << "\".\" in the file is the component's own node";

    auto& spinner = *Find("Spinner").GetComponent<Zelt::UI::Components::LoadingAnimation>();
    // The spinner has been running since the load, so the 0.5 s above count too: 1 s in all at 0.5
    // s a tick makes 2.
    driver.RunFor(0.5, 0.125);
    EXPECT_EQ(spinner.TickCount(), 2) << "ticks of 0.5 s from the file";

    Engine::Node& shop = Find("Shop");
    auto& side = *shop.GetComponent<Zelt::UI::SideUI::MovableSideUIAxisY>();
    // An enum field is read as the name of its value and not as a number, which is also the form
    // Set accepts.
    EXPECT_EQ(FieldAccess::Get(side, "_moveType"), DataValue("Down"));
    EXPECT_EQ(FieldAccess::Get(side, "_offset"), DataValue(150));
    EXPECT_EQ(shop.GetComponent<Zelt::UI::Components::UrlOpener>()->Url(), "https://example.org/terms");
}

TEST_F(InterfaceSceneFile, AWrongEnumNameIsRefusedNamingTheField) {
    auto& side = *Find("Shop").GetComponent<Zelt::UI::SideUI::MovableSideUIAxisY>();
    try {
        FieldAccess::Set(side, "_moveType", "Sideways");
        // Reached only if Set did not throw. FAIL records the failure and returns from the test,
        // so the handler below cannot swallow it.
        FAIL() << "an unknown move type must be refused";
    } catch (const Engine::SceneFileError& e) {
        // The message has to name both the field and the node, so that a bad entry can be found in
        // a large scene file.
        const std::string message = e.what();
        EXPECT_NE(message.find("_moveType"), std::string::npos) << message;
        EXPECT_NE(message.find("Shop"), std::string::npos) << message;
    }
    // The name has to be checked before anything is stored, or a refused value would leave the
    // field changed.
    EXPECT_EQ(FieldAccess::Get(side, "_moveType"), DataValue("Down")) << "the field keeps its value";
}

} // namespace
