#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/Languages.h"

namespace Engine {
class ComponentRegistry;
class Scene;
} // namespace Engine

namespace UiDemo {

// The interface demo's scene file, inside the data folder.
inline constexpr const char* ScenePath = "Scenes/UiDemo.json";

// Where the demo's pieces stand in the scene, for the executable and its tests.
namespace Paths {
inline constexpr const char* Character = "World/Character";
inline constexpr const char* Control = "Control";
inline constexpr const char* SettingsButton = "Canvas/Hud/Top bar/Settings button";
inline constexpr const char* SettingsWindow = "Canvas/Settings window";
inline constexpr const char* LanguageWindow = "Canvas/Language window";
inline constexpr const char* LanguageButton = "Canvas/Settings window/Panel/Language";
inline constexpr const char* SettingsClose = "Canvas/Settings window/Panel/Close";
inline constexpr const char* LanguageClose = "Canvas/Language window/Panel/Close";
inline constexpr const char* MusicSwitch = "Canvas/Settings window/Panel/Music/Switch";
inline constexpr const char* SoundSwitch = "Canvas/Settings window/Panel/Sound/Switch";
inline constexpr const char* AnimationsSwitch = "Canvas/Settings window/Panel/Animations/Switch";
inline constexpr const char* LanguageItems = "Canvas/Language window/Panel";
inline constexpr const char* Joystick = "Canvas/Joystick";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* ShopTab = "Canvas/Hud/Shop tab";
inline constexpr const char* ShopPanel = "Canvas/Shop side/Panel";
} // namespace Paths

// Registers what the demo's scene file names: the engine's and the game's components, and
// the demo's own walker. Registering twice does nothing.
void RegisterComponents(Engine::ComponentRegistry& registry);
void RegisterComponents();

// Builds the demo scene from its file (or another scene file) into `scene`.
void Load(Engine::Scene& scene, const std::string& path = ScenePath);

// Sizes every enabled canvas to Screen, as the window does before each frame, so that headless
// clicks land where the frame shows the controls. The headless driver leaves canvases alone.
void FitCanvasesToScreen();

// One of the ten languages by its English name, in any letter case ("russian"); nothing for
// any other name.
std::optional<Zelt::Localization::Languages> ParseLanguage(std::string_view name);

} // namespace UiDemo
