/*
 * Checks the toggles, components that give a widget one of two looks depending on the state on the
 * same node. A table describes the simple kinds, and one test takes each of them through on, off
 * and on again, both plain and reversed. The other tests cover when a look is applied at all,
 * toggles that switch a list of nodes or components, and a panel that slides between two
 * positions. Widgets are set up while inactive; activating them and stepping one frame applies the
 * first look.
 */
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "localization/FormattedLocalizedText.h"
#include "localization/LocalizedText.h"
#include "support/ui/UiTestScene.h"
#include "ui/switches/Switch.h"
#include "ui/toggles/AlphaToggle.h"
#include "ui/toggles/ButtonActivityToggle.h"
#include "ui/toggles/EntitiesActivityToggle.h"
#include "ui/toggles/EntitiesEnableToggle.h"
#include "ui/toggles/GradientToggle.h"
#include "ui/toggles/GraphicColorToggle.h"
#include "ui/toggles/HeightToggle.h"
#include "ui/toggles/ImageToggle.h"
#include "ui/toggles/RectLocalPosYToggle.h"
#include "ui/toggles/RectPosXMoveToggle.h"
#include "ui/toggles/RectTopToggle.h"
#include "ui/toggles/TextKeyToggle.h"
#include "ui/toggles/TextToggle.h"
#include "ui/toggles/ZeltToggle.h"

namespace {

using Engine::DataValue;
using Zelt::UI::Switches::Switch;
namespace Toggles = Zelt::UI::Toggles;

// Writing through a stream leaves out trailing zeros, so 240 becomes "240" and 0.25 becomes
// "0.25", as the table spells them.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// One kind of toggle: how to put it on a widget node (which carries a rect and the state),
// and how to read the look it shows.
struct ToggleCase {
    const char* Name;
    // Returns the base type, so the test can set the reversal without knowing which kind it has.
    std::function<Toggles::ZeltToggle&(Engine::Node&)> Add;
    // Looks are compared as text, which lets one table hold numbers, colours, sprite names and
    // keys.
    std::function<std::string(Engine::Node&)> Look;
    std::string On;
    std::string Off;
};

// Adds a T and writes its fields by name, in the order given. Callers do this while the node is
// inactive, so the toggle wakes with its own values and not the defaults.
template <typename T>
T& AddWithFields(Engine::Node& node, std::initializer_list<std::pair<const char*, DataValue>> fields) {
    T& toggle = node.AddComponent<T>();
    for (const auto& [name, value] : fields) {
        Engine::FieldAccess::Set(toggle, name, value);
    }
    return toggle;
}

// The rect is dereferenced unchecked, so the node must have one; nodes made by Widget do.
Engine::RectTransform& Rect(Engine::Node& node) { return *node.GetComponent<Engine::RectTransform>(); }

// An entry adds the components its toggle works on before the toggle itself. On and Off differ in
// each entry, so a toggle that does nothing fails one of the checks.
const ToggleCase ToggleCases[] = {
    {"Alpha",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         n.AddComponent<Engine::Image>();
         return AddWithFields<Toggles::AlphaToggle>(n, {{"_alphaOn", 1.0}, {"_alphaOff", 0.25}});
     },
     [](Engine::Node& n) { return Number(n.GetComponent<Engine::Image>()->GetColor().a); }, "1", "0.25"},
    {"ButtonActivity",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         n.AddComponent<Engine::Image>();
         n.AddComponent<Engine::Button>();
         // The path "." names the toggle's own node, which is where the button was just added.
         return AddWithFields<Toggles::ButtonActivityToggle>(n, {{"_button", "."}});
     },
     [](Engine::Node& n) { return std::string(n.GetComponent<Engine::Button>()->Interactable() ? "yes" : "no"); },
     "yes", "no"},
    {"Gradient",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         n.AddComponent<Engine::Text>();
         return AddWithFields<Toggles::GradientToggle>(n, {{"_onGradient", "gold"}, {"_offGradient", "grey"}});
     },
     [](Engine::Node& n) { return n.GetComponent<Engine::Text>()->GradientPreset(); }, "gold", "grey"},
    {"GraphicColor",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         n.AddComponent<Engine::Image>();
         auto& toggle = n.AddComponent<Toggles::GraphicColorToggle>();
         // The colour for on comes first: green for on, red for off.
         toggle.SetColors(Engine::Color(0, 1, 0), Engine::Color(1, 0, 0));
         return toggle;
     },
     [](Engine::Node& n) {
         const Engine::Color c = n.GetComponent<Engine::Image>()->GetColor();
         // Alpha is left out, so this entry checks red, green and blue only.
         return Number(c.r) + "," + Number(c.g) + "," + Number(c.b);
     },
     "0,1,0", "1,0,0"},
    {"Height",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         return AddWithFields<Toggles::HeightToggle>(n, {{"_onHeight", 240.0}, {"_offHeight", 80.0}});
     },
     [](Engine::Node& n) { return Number(Rect(n).Height()); }, "240", "80"},
    {"Image",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         n.AddComponent<Engine::Image>();
         return AddWithFields<Toggles::ImageToggle>(n, {{"_onSprite", "music_on"}, {"_offSprite", "music_off"}});
     },
     [](Engine::Node& n) { return n.GetComponent<Engine::Image>()->Sprite(); }, "music_on", "music_off"},
    {"RectLocalPosY",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         return AddWithFields<Toggles::RectLocalPosYToggle>(n, {{"_onPosY", 12.0}, {"_offPosY", -30.0}});
     },
     [](Engine::Node& n) { return Number(Rect(n).AnchoredPosition().y); }, "12", "-30"},
    {"RectTop",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         return AddWithFields<Toggles::RectTopToggle>(n, {{"_onTop", 10.0}, {"_offTop", 60.0}});
     },
     [](Engine::Node& n) { return Number(-Rect(n).OffsetMax().y); }, "10", "60"},
    {"TextKey",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         n.AddComponent<Engine::Text>();
         // This kind works on a FormattedLocalizedText, the "Text" kind below on a plain
         // LocalizedText. Both are judged by the key they set, so the test needs no translated
         // strings.
         n.AddComponent<Zelt::Localization::FormattedLocalizedText>();
         return AddWithFields<Toggles::TextKeyToggle>(n, {{"_textOn", "buy"}, {"_textOff", "maximum"}});
     },
     [](Engine::Node& n) { return n.GetComponent<Zelt::Localization::FormattedLocalizedText>()->Key(); }, "buy",
     "maximum"},
    {"Text",
     [](Engine::Node& n) -> Toggles::ZeltToggle& {
         n.AddComponent<Engine::Text>();
         n.AddComponent<Zelt::Localization::LocalizedText>();
         return AddWithFields<Toggles::TextToggle>(n, {{"_textOn", "sound_on"}, {"_textOff", "sound_off"}});
     },
     [](Engine::Node& n) { return n.GetComponent<Zelt::Localization::LocalizedText>()->Key(); }, "sound_on",
     "sound_off"},
};

class Toggle : public UiTestScene::Fixture {
protected:
    // A widget node (inactive until the test has set it up) with a rect and a switch.
    Engine::Node& Widget(const std::string& name, Switch*& state) {
        Engine::Node& node = AddRect(canvasNode, name, {0, 0, 100, 100}).GetNode();
        node.SetActive(false);
        // The switch is on the node before any toggle is added, so a toggle finds its state when
        // it wakes. It starts on, which is why the tests expect the on look first.
        state = &node.AddComponent<Switch>();
        return node;
    }
};

// Every kind shows its on look for an on state and its off look for an off one, and the
// opposite when reversed; the first frame applies the look whatever the designer left there.
TEST_F(Toggle, EveryKindShowsTheLookOfItsStateAndTheOppositeWhenReversed) {
    for (const ToggleCase& c : ToggleCases) {
        // A new widget is made for each pass, so that nothing carries over from the plain run to
        // the reversed one.
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (reversed ? ", reversed" : ""));
            Switch* state = nullptr;
            Engine::Node& node = Widget(c.Name, state);
            Toggles::ZeltToggle& toggle = c.Add(node);
            // Written before activation, so that the first look is already the reversed one.
            Engine::FieldAccess::Set(toggle, "_isReverse", reversed);
            node.SetActive(true);
            // Only the first look needs a frame. The changes below are read straight after
            // SetState, so a toggle must apply them during that call.
            driver.Step(UiTestScene::Frame);
            EXPECT_EQ(c.Look(node), reversed ? c.Off : c.On) << "the state is on";
            state->SetState(false);
            EXPECT_EQ(c.Look(node), reversed ? c.On : c.Off) << "the state is off";
            // The on look seen earlier came from the first frame; going back to on checks that a
            // change can bring it about too.
            state->SetState(true);
            EXPECT_EQ(c.Look(node), reversed ? c.Off : c.On) << "the state is on again";
        }
    }
}

// Records every look it is asked to apply.
class RecordingToggle : public Toggles::ZeltToggle {
public:
    // Keeps repeats, so a look that is applied twice shows up as two entries.
    std::vector<bool> Applied;

protected:
    void Change(bool isOn) override { Applied.push_back(isOn); }
};

TEST_F(Toggle, TheFirstFrameAppliesTheLookEvenWhenItEqualsTheStoredOne) {
    Switch* state = nullptr;
    Engine::Node& node = Widget("Widget", state);
    // Off is the look a new toggle already has stored, so enabling finds no difference and applies
    // nothing; with an on state the first expectation would fail.
    Engine::FieldAccess::Set(*state, "_isOn", false);
    auto& toggle = node.AddComponent<RecordingToggle>();
    node.SetActive(true);
    EXPECT_TRUE(toggle.Applied.empty()) << "enabling applies only a look that differs from the stored one";
    driver.Step(UiTestScene::Frame);
    EXPECT_EQ(toggle.Applied, (std::vector<bool>{false})) << "the first frame applies the look in any case";
}

TEST_F(Toggle, ADisabledToggleAppliesTheNewLookOnceWhenEnabledAgain) {
    Switch* state = nullptr;
    Engine::Node& node = Widget("Widget", state);
    auto& toggle = node.AddComponent<RecordingToggle>();
    node.SetActive(true);
    driver.Step(UiTestScene::Frame);
    // Drops the looks applied while the widget was being activated and during its first frame.
    toggle.Applied.clear();

    toggle.SetEnabled(false);
    // Three changes pass while the toggle is disabled. They end on off, and the last look applied
    // was on, so enabling has one look to apply and not three.
    state->SetState(false);
    state->SetState(true);
    state->SetState(false);
    EXPECT_TRUE(toggle.Applied.empty()) << "a disabled toggle does not follow its state";
    toggle.SetEnabled(true);
    // The extra frame would reveal a second application of the same look after the one made on
    // enabling.
    driver.Step(UiTestScene::Frame);
    EXPECT_EQ(toggle.Applied, (std::vector<bool>{false})) << "enabling applies the current look once";

    toggle.SetEnabled(false);
    // This time the changes end on off again, the look last applied, so the list must still hold
    // just the single false from before.
    state->SetState(true);
    state->SetState(false);
    toggle.SetEnabled(true);
    EXPECT_EQ(toggle.Applied, (std::vector<bool>{false})) << "nothing to apply when the look is the same again";
}

TEST_F(Toggle, AnEntitiesToggleWithOneReversedEntryShowsExactlyOneOfTwoNodes) {
    Switch* state = nullptr;
    Engine::Node& node = Widget("Widget", state);
    Engine::Node& on = node.CreateChild("On Panel");
    Engine::Node& off = node.CreateChild("Off Panel");
    auto& toggle = node.AddComponent<Toggles::EntitiesActivityToggle>();
    // Paths start from the toggle's own node. An entry that leaves out IsReverse follows the
    // state, as the first one does here.
    Engine::FieldAccess::Set(toggle, "_entities",
                             DataValue::Parse("[{\"Entity\": \"./On Panel\"}, {\"Entity\": \"./Off Panel\", "
                                              "\"IsReverse\": true}]"));
    node.SetActive(true);
    driver.Step(UiTestScene::Frame);

    // The first pass sets the value the switch already has, which raises no change, so it checks
    // the look left by the first frame; the other two check real changes.
    for (const bool isOn : {true, false, true}) {
        state->SetState(isOn);
        EXPECT_EQ(on.ActiveSelf(), isOn) << "the plain entry follows the state";
        EXPECT_EQ(off.ActiveSelf(), !isOn) << "the reversed entry shows the opposite";
    }
}

TEST_F(Toggle, AnEntitiesEnableToggleEnablesComponentsByTheSameRule) {
    Switch* state = nullptr;
    Engine::Node& node = Widget("Widget", state);
    // Here the components are switched and not their nodes, so the checks read IsEnabled where the
    // test above reads ActiveSelf.
    Engine::Image& badge = node.CreateChild("Badge").AddComponent<Engine::Image>();
    Engine::Text& label = node.CreateChild("Label").AddComponent<Engine::Text>();
    auto& toggle = node.AddComponent<Toggles::EntitiesEnableToggle>();
    Engine::FieldAccess::Set(toggle, "_entities",
                             DataValue::Parse("[{\"Entity\": \"./Badge\", \"IsReverse\": true}, {\"Entity\": "
                                              "\"./Label\"}]"));
    node.SetActive(true);
    driver.Step(UiTestScene::Frame);
    // The state is on, so the reversed badge is disabled and the plain label enabled.
    EXPECT_FALSE(badge.IsEnabled());
    EXPECT_TRUE(label.IsEnabled());
    state->SetState(false);
    EXPECT_TRUE(badge.IsEnabled());
    EXPECT_FALSE(label.IsEnabled());
}

TEST_F(Toggle, ASlidingPanelStartsInPlaceAndSlidesOnChanges) {
    Switch* state = nullptr;
    Engine::Node& node = Widget("Side Panel", state);
    Engine::RectTransform& panel = Rect(node);
    // An x of 5 is neither of the two end positions, so the toggle must move the panel to pass;
    // the y of 7 shows whether it leaves that axis alone.
    panel.SetAnchoredPosition({5, 7});
    // The panel belongs at x = 0 when on and at x = -300 when off, and a slide between the two
    // takes 0.5 s.
    auto& toggle = AddWithFields<Toggles::RectPosXMoveToggle>(
        node, {{"_target", "."}, {"_inPosition", 0.0}, {"_offPosition", -300.0}, {"_timeAction", 0.5}});
    // Turned off before the widget is activated, so the first frame has to place the panel at
    // -300, with no slide.
    state->SetState(false);
    node.SetActive(true);
    driver.Step(UiTestScene::Frame);
    EXPECT_EQ(panel.AnchoredPosition(), Engine::Vector2(-300, 7)) << "the first frame puts it in place at once";

    state->SetState(true);
    // Half of the slide's time. The checks ask only for a place between the ends, so they hold for
    // different easing curves.
    Run(0.25);
    const float halfWay = panel.AnchoredPosition().x;
    EXPECT_GT(halfWay, -300.0f);
    EXPECT_LT(halfWay, 0.0f) << "it slides rather than jumps";
    state->SetState(false);
    // A full slide time counted from the turn, so the way back must be over even though it started
    // in the middle.
    Run(0.5);
    EXPECT_NEAR(panel.AnchoredPosition().x, -300.0f, 1e-3f) << "a change mid-way turns it back";
    EXPECT_NEAR(panel.AnchoredPosition().y, 7.0f, 1e-3f) << "only X moves";

    state->SetState(true);
    // The slide to 0 has just begun when Set(false) is called. The state itself stays on, so the
    // final position comes from Set and not from a change of state.
    Run(0.1);
    toggle.Set(false);
    // Long enough for the interrupted slide to have reached 0 if it had kept running.
    Run(0.5);
    EXPECT_NEAR(panel.AnchoredPosition().x, -300.0f, 1e-3f) << "Set puts it in place and stops the slide";
}

} // namespace
