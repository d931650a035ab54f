#include "core/GameComponents.h"

#include "audio/Audio.h"
#include "audio/Music.h"
#include "audio/MusicLauncher.h"
#include "audio/TapOnButton.h"
#include "core/GameFocus.h"
#include "core/PauseGame.h"
#include "core/monocache/GlobalUpdate.h"
#include "core/tools/FPSInstaller.h"
#include "core/tools/RandomRotation.h"
#include "core/tools/extensions/StartupDeactivator.h"
#include "engine/serialization/EngineComponents.h"
#include "localization/FormattedLocalizedText.h"
#include "localization/LocalizedText.h"
#include "localization/ui/LanguageItem.h"
#include "localization/ui/LanguageWindow.h"
#include "localization/ui/SystemLanguageItem.h"
#include "settings/ui/AnimationsSettingsDisplay.h"
#include "settings/ui/AudioSettingsDisplay.h"
#include "time/timer/TimerTicker.h"
#include "ui/switches/ButtonState.h"
#include "ui/switches/ButtonSwitch.h"
#include "ui/switches/ClickerSwitch.h"
#include "ui/switches/OpennessState.h"
#include "ui/switches/State.h"
#include "ui/switches/Switch.h"
#include "ui/switches/SwitchChain.h"
#include "ui/switches/TimerActivityState.h"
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
#include "ui/windows/BlockWindow.h"
#include "ui/windows/CloseWindowButton.h"
#include "ui/windows/HidingAnimation.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/SettingsWindow.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowActivity.h"
#include "ui/windows/WindowGroupAnimations.h"
#include "ui/windows/WindowHidingTracking.h"
#include "ui/windows/WindowOpener.h"
#include "ui/windows/animations/CenteredWindowAnimation.h"
#include "ui/windows/animations/EmergenceWindowAnimation.h"
#include "ui/windows/animations/InstantWindowAnimation.h"
#include "ui/windows/animations/RetractableWindowAnimation.h"
#include "ui/windows/animations/RightMoveWindowAnimation.h"

#include "control/ControlUpdater.h"
#include "control/KeyboardControl.h"
#include "control/MovementInputControl.h"
#include "control/TouchControl.h"
#include "control/TouchControlDisplay.h"
#include "control/camera/CameraFollow.h"
#include "control/player/PlayerSelectableArea.h"
#include "control/player/PlayerSelectableGroup.h"
#include "control/taps/WebGLTapOnFieldAction.h"
#include "core/tools/AdjustParentSizeText.h"
#include "core/tools/AspectRatioStretching.h"
#include "core/tools/AspectRatioUtility.h"
#include "core/tools/SafeAreaResolution.h"
#include "core/tools/batching/StandardGroupToBatching.h"
#include "core/tools/batching/StaticBatchingCombiner.h"
#include "core/tools/extensions/FixNaNPosition.h"
#include "world/player/Player.h"

#include "visitors/common/FullVisitorAnimation.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/SingleVisitorAnimation.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/common/VisitorsAnimatorHandler.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/AdvancedWayGroup.h"
#include "visitors/ways/CachedAdvancedWay.h"
#include "visitors/ways/CachedRandomWaySelector.h"
#include "visitors/ways/CachedStandartWay.h"
#include "visitors/ways/RandomWayGroup.h"
#include "visitors/ways/RandomWaySelector.h"
#include "visitors/ways/SinglePointWay.h"
#include "visitors/ways/StandartWay.h"
#include "visitors/ways/WayGroup.h"
namespace Zelt {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    // The engine's cameras, renderers and canvas toolkit come first: scenes hold both.
    Engine::RegisterEngineComponents(registry);
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<MonoCache::GlobalUpdate>()) != nullptr) {
        return;
    }
    registry.Register<MonoCache::GlobalUpdate>();
    registry.Register<GameFocus>();
    registry.Register<PauseGame>();
    registry.Register<Tools::FPSInstaller>();
    registry.Register<Tools::RandomRotation>();
    registry.Register<Tools::Extensions::StartupDeactivator>();
    registry.Register<Time::Timer::TimerTicker>();

    // Movement input, selection areas, field taps, the camera, and the device utilities.
    registry.Register<Control::ControlUpdater>();
    registry.Register<Control::KeyboardControl>();
    registry.Register<Control::TouchControl>();
    registry.Register<Control::MovementInputControl>();
    registry.Register<Control::TouchControlDisplay>();
    registry.Register<Game::Selectable::PlayerSelectableArea>();
    registry.Register<Game::Selectable::PlayerSelectableGroup>();
    registry.Register<Selectable::WebGLTapOnFieldAction>();
    registry.Register<Game::CameraControl::CameraFollow>();
    registry.Register<Game::GameWorld::Player>();
    registry.Register<Tools::SafeAreaResolution>();
    registry.Register<Tools::Extensions::FixNaNPosition>();
    registry.Register<Tools::AspectRatioUtility>();
    registry.Register<Tools::AspectRatioStretching>();
    registry.Register<Tools::AdjustParentSizeText>();
    registry.Register<Tools::Batching::StandardGroupToBatching>();
    registry.Register<Tools::Batching::StaticBatchingCombiner>();
    // Windows, switches, toggles, localised texts and the language window.
    registry.Register<UI::Switches::State>();
    registry.Register<UI::Switches::Switch>();
    registry.Register<UI::Switches::ButtonState>();
    registry.Register<UI::Switches::ButtonSwitch>();
    registry.Register<UI::Switches::ClickerSwitch>();
    registry.Register<UI::Switches::OpennessState>();
    registry.Register<UI::Switches::TimerActivityState>();
    registry.Register<UI::Switches::SwitchChain>();
    registry.Register<UI::Toggles::AlphaToggle>();
    registry.Register<UI::Toggles::ButtonActivityToggle>();
    registry.Register<UI::Toggles::EntitiesActivityToggle>();
    registry.Register<UI::Toggles::EntitiesEnableToggle>();
    registry.Register<UI::Toggles::GradientToggle>();
    registry.Register<UI::Toggles::GraphicColorToggle>();
    registry.Register<UI::Toggles::HeightToggle>();
    registry.Register<UI::Toggles::ImageToggle>();
    registry.Register<UI::Toggles::RectLocalPosYToggle>();
    registry.Register<UI::Toggles::RectPosXMoveToggle>();
    registry.Register<UI::Toggles::RectTopToggle>();
    registry.Register<UI::Toggles::TextKeyToggle>();
    registry.Register<UI::Toggles::TextToggle>();
    registry.Register<UI::Windows::Window>();
    registry.Register<UI::Windows::WindowActivity>();
    registry.Register<UI::Windows::HidingAnimation>();
    registry.Register<UI::Windows::WindowHidingTracking>();
    registry.Register<UI::Windows::WindowOpener>();
    registry.Register<UI::Windows::WindowGroupAnimations>();
    registry.Register<UI::Windows::BlockWindow>();
    registry.Register<UI::Windows::LoadingWindow>();
    registry.Register<UI::Windows::SettingsWindow>();
    registry.Register<UI::Windows::CloseWindowButton>();
    registry.Register<UI::Windows::Animations::InstantWindowAnimation>();
    registry.Register<UI::Windows::Animations::EmergenceWindowAnimation>();
    registry.Register<UI::Windows::Animations::CenteredWindowAnimation>();
    registry.Register<UI::Windows::Animations::RetractableWindowAnimation>();
    registry.Register<UI::Windows::Animations::RightMoveWindowAnimation>();
    registry.Register<Localization::LocalizedText>();
    registry.Register<Localization::FormattedLocalizedText>();
    registry.Register<Localization::LanguageWindow>();
    registry.Register<Localization::LanguageItem>();
    registry.Register<Localization::SystemLanguageItem>();
    // Settings and audio.
    registry.Register<Sound::Audio>();
    registry.Register<Sound::Music>();
    registry.Register<Sound::TapOnButton>();
    registry.Register<Sound::MusicLauncher>();
    registry.Register<Settings::AudioSettingsDisplay>();
    registry.Register<Settings::AnimationsSettingsDisplay>();
    // Visitors and the places they go.
    registry.Register<Game::Visitors::Common::Visitor>();
    registry.Register<Game::Visitors::Common::VisitorMovement>();
    registry.Register<Game::Visitors::Common::RotationMovement>();
    registry.Register<Game::Visitors::Common::GlobalVisitorMovement>();
    registry.Register<Game::Visitors::Common::GlobalVisitorMovementGroup>();
    // Ways, and the visitors' walk animations with the animations setting.
    registry.Register<Game::Visitors::Common::FullVisitorAnimation>();
    registry.Register<Game::Visitors::Common::SingleVisitorAnimation>();
    registry.Register<Game::Visitors::Common::VisitorsAnimatorHandler>();
    registry.Register<Game::Ways::StandartWay>();
    registry.Register<Game::Ways::AdvancedWay>();
    registry.Register<Game::Ways::CachedStandartWay>();
    registry.Register<Game::Ways::CachedAdvancedWay>();
    registry.Register<Game::Ways::WayGroup>();
    registry.Register<Game::Ways::RandomWayGroup>();
    registry.Register<Game::Ways::RandomWaySelector>();
    registry.Register<Game::Ways::CachedRandomWaySelector>();
    registry.Register<Game::Ways::SinglePointWay>();
    registry.Register<Game::Ways::AdvancedWayGroup>();
}

} // namespace Zelt
