/*
 * Checks that a LocalizedValue, which belongs to no scene, tracks whichever Localization currently
 * exists, whether it was made before, during or between them. The fixture writes small English and
 * German tables to a temporary folder; each test creates a Localization in a headless scene and
 * reads the value around language switches. Notifications and the listener count are checked too,
 * because the value must stop listening once destroyed.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "localization/Localization.h"
#include "localization/LocalizedValue.h"
#include "support/localization/TableFolder.h"

namespace {

using LocalizationTests::Table;
using LocalizationTests::TableFolder;
using Zelt::Localization::Languages;
using Zelt::Localization::Localization;
using Zelt::Localization::LocalizedValue;

class LocalizedValueTest : public testing::Test {
protected:
    void SetUp() override {
        _tables.Write("English", Table({{"greeting", "Hello"}, {"farewell", "Bye"}}));
        _tables.Write("German", Table({{"greeting", "Hallo"}, {"farewell", "Tschuess"}}));
    }

    Localization& CreateLocalization(Engine::Scene& scene) {
        return scene.CreateNode("Localization").AddComponent<Localization>();
    }

    // Holds the resource root on its own folder for the whole test and restores the old root when
    // the fixture is destroyed.
    TableFolder _tables;
};

TEST_F(LocalizedValueTest, FollowsTheLanguage) {
    Engine::HeadlessDriver driver;
    Localization& localization = CreateLocalization(driver.Scenes().CreateScene("Texts"));
    LocalizedValue greeting("greeting");
    int changes = 0;
    greeting.Changed().Add([&] { ++changes; });
    EXPECT_EQ(greeting.Value(), "Hello");

    localization.SetLanguage(Languages::German);
    EXPECT_EQ(greeting.Value(), "Hallo");
    EXPECT_EQ(changes, 1);

    greeting.SetKey("farewell");
    EXPECT_EQ(greeting.Value(), "Tschuess");
    EXPECT_EQ(changes, 2);

    // Destroy stops the updates but leaves the last text readable, so the switch to English
    // neither alters it nor raises Changed.
    greeting.Destroy();
    localization.SetLanguage(Languages::English);
    EXPECT_EQ(greeting.Value(), "Tschuess") << "a destroyed value still follows the language";
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizedValueTest, MadeBeforeTheLocalizationItPicksTheTextsUpLater) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Texts");
    LocalizedValue greeting("greeting");
    EXPECT_EQ(greeting.Value(), "") << "there is no language yet";

    CreateLocalization(scene);
    EXPECT_EQ(greeting.Value(), "Hello");
    // Goes through Instance, so the component just created must have registered itself there.
    Localization::Instance()->SetLanguage(Languages::German);
    EXPECT_EQ(greeting.Value(), "Hallo");
}

TEST_F(LocalizedValueTest, OutlivesItsLocalizationAndFollowsTheNextOne) {
    LocalizedValue greeting("greeting");
    {
        // The driver owns the scene, so leaving this block takes the Localization with it while
        // greeting lives on.
        Engine::HeadlessDriver driver;
        CreateLocalization(driver.Scenes().CreateScene("First")).SetLanguage(Languages::German);
        EXPECT_EQ(greeting.Value(), "Hallo");
    }
    EXPECT_EQ(greeting.Value(), "") << "kept the texts of a Localization that is gone";

    Engine::HeadlessDriver driver;
    CreateLocalization(driver.Scenes().CreateScene("Second"));
    EXPECT_EQ(greeting.Value(), "Hello");
}

TEST_F(LocalizedValueTest, DroppedValueIsNoLongerCalled) {
    Engine::HeadlessDriver driver;
    Localization& localization = CreateLocalization(driver.Scenes().CreateScene("Texts"));
    auto dropped = std::make_unique<LocalizedValue>("greeting");
    EXPECT_EQ(dropped->Value(), "Hello");
    // The destructor must unsubscribe: a listener left behind would be called on a dead object by
    // the SetLanguage below.
    dropped.reset();
    EXPECT_EQ(localization.LanguageChanged().Count(), 0u);
    localization.SetLanguage(Languages::German);
}

} // namespace
