/*
 * Tests a repair that replaces NaN coordinates of anchored positions with zero. The rects are
 * spread over two loaded scenes, one of them beneath an inactive node, and a single fixer in the
 * first scene is run once through Initialize. X and y are repaired separately, so a valid
 * coordinate beside a broken one must survive.
 */
#include <gtest/gtest.h>
#include <limits>

#include "core/tools/extensions/FixNaNPosition.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::Vector2;

TEST(FixNaNPosition, ZeroesEachBrokenCoordinateOfEveryRectInEveryLoadedScene) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    Engine::HeadlessDriver driver;
    Engine::Scene& ui = driver.Scenes().CreateScene("Ui");
    Engine::Scene& shop = driver.Scenes().CreateScene("Shop");

    Engine::Node& panel = ui.CreateNode("Panel");
    auto& both = panel.AddComponent<Engine::RectTransform>();
    both.SetAnchoredPosition({nan, nan});
    Engine::Node& hidden = panel.CreateChild("Hidden");
    // Makes the rect below it inactive through its parent, so a search limited to active nodes
    // would miss it.
    hidden.SetActive(false);
    auto& onlyX = hidden.CreateChild("Deep").AddComponent<Engine::RectTransform>();
    onlyX.SetAnchoredPosition({nan, 25.0f});
    auto& onlyY = shop.CreateNode("Price").AddComponent<Engine::RectTransform>();
    onlyY.SetAnchoredPosition({-40.0f, nan});
    auto& sound = shop.CreateNode("Title").AddComponent<Engine::RectTransform>();
    sound.SetAnchoredPosition({12.5f, -7.0f});

    ui.CreateNode("Fixer").AddComponent<Zelt::Tools::Extensions::FixNaNPosition>().Initialize();

    // NaN compares unequal to everything, itself included, so a coordinate left broken can't pass
    // these checks.
    EXPECT_EQ(both.AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(onlyX.AnchoredPosition(), Vector2(0, 25)) << "rects under inactive nodes must be repaired, y kept";
    EXPECT_EQ(onlyY.AnchoredPosition(), Vector2(-40, 0)) << "rects of the other loaded scene must be repaired, x kept";
    EXPECT_EQ(sound.AnchoredPosition(), Vector2(12.5f, -7.0f)) << "a sound position must be left alone";
}

} // namespace
