/*
 * Covers the number displays: how a value is turned into text, and when a display follows its
 * value. A display is given its value through Init, writes it to a text component, and listens for
 * changes while enabled. The two kinds differ before waking: the integer display shows and follows
 * at once, the double display writes nothing until it is shown. Listener counts confirm that a
 * display lets go of its value when it is destroyed or given another.
 */
#include <climits>
#include <gtest/gtest.h>
#include <string>

#include "common/values/DoubleValue.h"
#include "common/values/IntValue.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "support/ui/WidgetRig.h"
#include "ui/displays/DoubleValueDisplay.h"
#include "ui/displays/IntValueDisplay.h"

namespace {

using WidgetRig::RecordingText;
using Zelt::Common::Values::DoubleValue;
using Zelt::Common::Values::IntValue;
using Zelt::UI::Displays::DoubleValueDisplay;
using Zelt::UI::Displays::IntValueDisplay;

// The group separator of the "ru-RU" number culture, a no-break space.
const std::string Nbsp = "\xC2\xA0";

TEST(IntValueDisplayFormat, GroupsDigitsInThreesTheRussianWay) {
    struct Case {
        int Value;
        std::string Text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1" + Nbsp + "000"},
        {1234567, "1" + Nbsp + "234" + Nbsp + "567"},
        {-45000, "-45" + Nbsp + "000"},
        {INT_MIN, "-2" + Nbsp + "147" + Nbsp + "483" + Nbsp + "648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntValueDisplay::Format(c.Value), c.Text) << c.Value;
    }
}

// The values outlive the scene (a base listed before the fixture).
struct Counters {
    IntValue visitors{1234567};
    DoubleValue income{3.14159};
};

// Counters comes first in the list because bases are destroyed in reverse order: the fixture goes
// first, while the values that its displays listen to still exist.
class ValueDisplays : protected Counters, public WidgetRig::Fixture {};

TEST_F(ValueDisplays, IntValueDisplayShowsAtInitAndFollowsWhileEnabled) {
    Engine::Node& node = Dormant("Visitors");
    auto& text = node.AddComponent<Engine::Text>();
    auto& display = node.AddComponent<IntValueDisplay>();
    Set(display, "_valueText", ".");
    Wake(node);
    display.Init(visitors);
    EXPECT_EQ(text.GetText(), "1" + Nbsp + "234" + Nbsp + "567") << "seven digits in three groups";

    visitors.Set(0);
    EXPECT_EQ(text.GetText(), "0");
    // The text must keep "0" through the change to 42 and catch up when enabled, since no event
    // arrives for a change that was missed.
    display.SetEnabled(false);
    visitors.Set(42);
    EXPECT_EQ(text.GetText(), "0") << "a disabled display does not follow";
    display.SetEnabled(true);
    EXPECT_EQ(text.GetText(), "42") << "enabling shows the value again";
    EXPECT_EQ(visitors.ValueChanged().Count(), 1u);
}

TEST_F(ValueDisplays, IntValueDisplayInitialisedAsleepFollowsAtOnceAndLetsGoWhenDestroyed) {
    Engine::Node& node = Dormant("Visitors");
    auto& text = node.AddComponent<Engine::Text>();
    auto& display = node.AddComponent<IntValueDisplay>();
    Set(display, "_valueText", ".");
    // Init runs on a node that has never been woken, so the listener is added outside the usual
    // enable step. Letting go cannot rely on a disable step either, which is what the last count
    // checks.
    display.Init(visitors);
    EXPECT_EQ(text.GetText(), "1" + Nbsp + "234" + Nbsp + "567") << "Init shows the value at once";
    EXPECT_EQ(visitors.ValueChanged().Count(), 1u);
    Engine::DestroyImmediate(node);
    EXPECT_EQ(visitors.ValueChanged().Count(), 0u) << "a display that never woke must still let go";
}

TEST_F(ValueDisplays, DoubleValueDisplayWritesTheShortFormWithItsDecimals) {
    Engine::Node& node = Dormant("Income");
    auto& text = node.AddComponent<RecordingText>();
    auto& display = node.AddComponent<DoubleValueDisplay>();
    Set(display, "_valueText", ".");
    // Two decimals are the limit, not a fixed width: 3.14159 gives "3.14" and 1234567 gives
    // "1.23M", but 5 stays "5" and 0.5 stays "0.5".
    Set(display, "_roundToUp", 2);
    display.Init(income);
    EXPECT_EQ(text.Writes, 0) << "a display that is not shown writes nothing";
    Wake(node);
    EXPECT_EQ(text.Value, "3.14");

    income.Set(1234567);
    EXPECT_EQ(text.Value, "1.23M");
    display.SetEnabled(false);
    income.Set(5);
    EXPECT_EQ(text.Value, "1.23M");
    display.SetEnabled(true);
    EXPECT_EQ(text.Value, "5");

    DoubleValue other{0.5};
    display.Init(other);
    EXPECT_EQ(text.Value, "0.5") << "Init while shown shows the new value at once";
    EXPECT_EQ(income.ValueChanged().Count(), 0u) << "the old value is let go";
    // The node goes first because `other` is a local: the display still listens to it and must let
    // go before it leaves scope.
    Engine::DestroyImmediate(node);
}

TEST_F(ValueDisplays, DoubleValueDisplayWarnsAboutDecimalsItCannotWrite) {
    // Created before the node wakes, because the warning is logged during waking, before any value
    // is given.
    Engine::LogCapture log;
    Engine::Node& node = Dormant("Income");
    auto& text = node.AddComponent<RecordingText>();
    auto& display = node.AddComponent<DoubleValueDisplay>();
    Set(display, "_valueText", ".");
    Set(display, "_roundToUp", 20);
    Wake(node);
    // An assertion that ends the test, since the next lines read the first warning and need it to
    // exist.
    ASSERT_EQ(log.Warnings().size(), 1u);
    // The message has to name both the field and the node, so that someone reading the log can
    // find the setting.
    EXPECT_NE(log.Warnings()[0].find("_roundToUp"), std::string::npos) << log.Warnings()[0];
    EXPECT_NE(log.Warnings()[0].find("Income"), std::string::npos) << log.Warnings()[0];
    display.Init(income);
    EXPECT_EQ(text.Value, "3.14159") << "the most decimals the formatter writes are used";
}

} // namespace
