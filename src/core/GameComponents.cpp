/*
 * Fills a registry with the component types that the game's scene files may name, in three stages:
 * the engine's types, the flat list below, and the world's types through a function of their own.
 * The first stage runs on each call, the other two only while the registry lacks GlobalUpdate, the
 * marker type. Whether the work is done is read from the registry, so nothing is stored here and
 * separate registries can each be filled. After the marker check the function looks nothing up:
 * the rest is a straight run of registrations.
 */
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
#include "localization/Localization.h"
#include "localization/LocalizedText.h"
#include "localization/MobileLanguageDeterminant.h"
#include "localization/ui/LanguageItem.h"
#include "localization/ui/LanguageWindow.h"
#include "localization/ui/SystemLanguageItem.h"
#include "settings/DefaultGameSettings.h"
#include "settings/GameSettings.h"
#include "settings/ui/AnimationsSettingsDisplay.h"
#include "settings/ui/AudioSettingsDisplay.h"
#include "state/saving/AudioSettingsChangingSaving.h"
#include "state/saving/CloudSavingGame.h"
#include "state/saving/SavingAfterChangeCurrency.h"
#include "state/saving/SavingAfterChangeMoney.h"
#include "state/saving/SavingGame.h"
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
// Displays, progress bars, animations, buttons and the small interface pieces.
#include "common/capacity/CapacityTrackerDisplay.h"
#include "common/capacity/IntValueCapacityTrackerDisplay.h"
#include "time/timer/ui/ProgressTimerDisplay.h"
#include "time/timer/ui/TimerDisplay.h"
#include "time/timer/ui/TimerTimeDisplay.h"
#include "ui/animations/AdvancedScaleAnimation.h"
#include "ui/animations/AutomaticAnimation.h"
#include "ui/animations/FadeAnimation.h"
#include "ui/animations/FadeCanvasGroupAnimation.h"
#include "ui/animations/FlashAnimation.h"
#include "ui/animations/GroupAnimation.h"
#include "ui/animations/ScaleAnimation.h"
#include "ui/animations/ShakeWithPauseAnimation.h"
#include "ui/animations/SoarAnimation.h"
#include "ui/animations/StartStopAnimation.h"
#include "ui/animations/ZoomAnimation.h"
#include "ui/buttons/ConditionBuyButton.h"
#include "ui/buttons/ConditionDoubleBuyButton.h"
#include "ui/buttons/DoubleBuyButton.h"
#include "ui/buttons/FreePurchaseButton.h"
#include "ui/buttons/ImprovedUpgradeButton.h"
#include "ui/buttons/IntBuyButton.h"
#include "ui/buttons/IntUpgradeButton.h"
#include "ui/buttons/PressedImprovedUpgradeButton.h"
#include "ui/buttons/ReduceTimeButton.h"
#include "ui/buttons/UpgradeButton.h"
#include "ui/components/GridLayoutCustomizingSize.h"
#include "ui/components/LoadingAnimation.h"
#include "ui/components/ResetContentPosition.h"
#include "ui/components/ResetXContentPosition.h"
#include "ui/components/ResetYContentPosition.h"
#include "ui/components/SpriteAlphaComponent.h"
#include "ui/components/TextAlphaComponent.h"
#include "ui/components/UrlOpener.h"
#include "ui/components/VersionApplication.h"
#include "ui/displays/DoubleValueDisplay.h"
#include "ui/displays/IntValueDisplay.h"
#include "ui/displays/ProgressBarDisplay.h"
#include "ui/progressbars/ImageFillProgressBar.h"
#include "ui/progressbars/LinearFillProgressBar.h"
#include "ui/progressbars/RadialFillProgressBar.h"
#include "ui/progressbars/RectMaskProgressBar.h"
#include "ui/progressbars/SliderProgressBar.h"
#include "ui/sideui/MovableSideUIAxisX.h"
#include "ui/sideui/MovableSideUIAxisY.h"
#include "ui/tabs/SwitchableTabItem.h"
#include "ui/tabs/SwitchableTabs.h"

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
#include "world/WorldComponents.h"

#include "visitors/common/FullVisitorAnimation.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/SingleVisitorAnimation.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/common/VisitorsAnimatorHandler.h"
#include "visitors/flow/InterceptVisitorsForBuilding.h"
#include "visitors/flow/InterceptWayGroup.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/flow/VisitorLoader.h"
#include "visitors/flow/VisitorSender.h"
#include "visitors/interactable/common/EmptyInteractionPlace.h"
#include "visitors/interactable/gathering/CircleGatheringPlace.h"
#include "visitors/interactable/gathering/EmptyGatheringPlace.h"
#include "visitors/interactable/gathering/EntryPointGroup.h"
#include "visitors/interactable/gathering/GatheringPoint.h"
#include "visitors/interactable/gathering/LimitedGatheringPlace.h"
#include "visitors/interactable/gathering/SquareGatheringPlace.h"

#include "visitors/interactable/inspection/InspectionPlace.h"
#include "visitors/interactable/inspection/InspectionPoint.h"
#include "visitors/interactable/inspection/RotateInspectionPoint.h"
#include "visitors/interactable/rest/RestPlace.h"
#include "visitors/interactable/rest/RestPoint.h"
#include "visitors/interactable/wait/WaitArea.h"
#include "visitors/interactable/wait/WaitPlace.h"
#include "visitors/interactable/wait/WaitPoint.h"
#include "visitors/interactable/queueable/Queue.h"
#include "visitors/interactable/queueable/QueueGroup.h"
#include "visitors/interactable/queueable/QueuePoint.h"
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

// On an empty registry the engine's types go in, Find returns null, and the list and the world's
// types follow. On a second call with the same registry the engine's function runs again, Find
// returns the marker's entry, and the function ends there.
void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    // The engine's cameras, renderers and canvas toolkit come first: scenes hold both.
    Engine::RegisterEngineComponents(registry);
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<MonoCache::GlobalUpdate>()) != nullptr) {
        // Leaves out the world's types at the end as well as the list. RegisterCoreComponents adds
        // the same marker, so on a registry it has filled this return is taken too; the list below
        // already contains every type of that function, and a game registry needs this call alone.
        return;
    }
    // The check above looks for exactly this type. Without this line the list would leave no
    // marker of its own for the next call to find.
    registry.Register<MonoCache::GlobalUpdate>();
    registry.Register<GameFocus>();
    // Comes from the core folder but is not in RegisterCoreComponents, so a registry filled by
    // that function alone does not get it from there.
    registry.Register<PauseGame>();
    // The core tools are written out here instead of being added by a call to
    // RegisterCoreComponents, so a new tool meant for both kinds of registry needs a line in both
    // functions.
    registry.Register<Tools::FPSInstaller>();
    registry.Register<Tools::RandomRotation>();
    registry.Register<Tools::Extensions::StartupDeactivator>();
    // This Time is the namespace of the timer types, not Engine::Time, the frame clock that
    // CameraFollow reads. The timer displays are registered further down, with the other displays.
    registry.Register<Time::Timer::TimerTicker>();

    // Movement input, selection areas, field taps, the camera, and the device utilities.
    registry.Register<Control::ControlUpdater>();
    registry.Register<Control::KeyboardControl>();
    // Declares no Describe of its own: its camera and event system arrive through Init, from code.
    // Until then drags steer along the world axes and no touch counts as being over a control.
    registry.Register<Control::TouchControl>();
    registry.Register<Control::MovementInputControl>();
    // Its described field _touchControl refers to a TouchControl, so a scene that sets up the
    // joystick display names both types.
    registry.Register<Control::TouchControlDisplay>();
    // The Game:: prefix matters. This Selectable is Game::Selectable, while the tap action two
    // lines down belongs to Zelt::Selectable, which the bare name finds from inside Zelt.
    registry.Register<Game::Selectable::PlayerSelectableArea>();
    registry.Register<Game::Selectable::PlayerSelectableGroup>();
    // Its base, TapOnFieldAction, has no line: Update is pure virtual there, so no object of the
    // base can exist. Another subclass would need a line of its own.
    registry.Register<Selectable::WebGLTapOnFieldAction>();
    // Described by four fields: the two nodes, the offset and _smoothSpeed. The velocity is
    // running state and cannot be set from a scene file.
    registry.Register<Game::CameraControl::CameraFollow>();
    // From here to StaticBatchingCombiner the seven lines match the end of RegisterCoreComponents,
    // in the same order, which makes the two lists easy to compare.
    registry.Register<Tools::SafeAreaResolution>();
    registry.Register<Tools::Extensions::FixNaNPosition>();
    registry.Register<Tools::AspectRatioUtility>();
    registry.Register<Tools::AspectRatioStretching>();
    registry.Register<Tools::AdjustParentSizeText>();
    registry.Register<Tools::Batching::StandardGroupToBatching>();
    registry.Register<Tools::Batching::StaticBatchingCombiner>();
    // Windows, switches, toggles, localised texts and the language window.
    registry.Register<UI::Switches::State>();
    // Switch and State are short, general names, so they are written with their full namespace, as
    // is everything in this list; no using declaration shortens them.
    registry.Register<UI::Switches::Switch>();
    registry.Register<UI::Switches::ButtonState>();
    registry.Register<UI::Switches::ButtonSwitch>();
    registry.Register<UI::Switches::ClickerSwitch>();
    registry.Register<UI::Switches::OpennessState>();
    registry.Register<UI::Switches::TimerActivityState>();
    registry.Register<UI::Switches::SwitchChain>();
    // The thirteen toggles stand in the order of their includes, so a header without its
    // registration shows up when the two runs are laid side by side.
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
    // Ten types from the windows folder itself come first; the five from its animations subfolder
    // follow, in a namespace one level deeper.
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
    // UI::Windows::Animations is not the UI::Animations used further down. A new animation goes
    // under the namespace its header declares, whichever group it seems to suit.
    registry.Register<UI::Windows::Animations::InstantWindowAnimation>();
    registry.Register<UI::Windows::Animations::EmergenceWindowAnimation>();
    registry.Register<UI::Windows::Animations::CenteredWindowAnimation>();
    registry.Register<UI::Windows::Animations::RetractableWindowAnimation>();
    registry.Register<UI::Windows::Animations::RightMoveWindowAnimation>();
    // Only the texts and the language window are here. The Localization component they sit beside
    // in that namespace is registered later, with the settings.
    registry.Register<Localization::LocalizedText>();
    registry.Register<Localization::FormattedLocalizedText>();
    // The headers in localization/ui declare their types directly in Localization, with no UI
    // level, unlike those of time/timer/ui, whose types are in Time::Timer::UI.
    registry.Register<Localization::LanguageWindow>();
    registry.Register<Localization::LanguageItem>();
    registry.Register<Localization::SystemLanguageItem>();
    // Settings and audio.
    registry.Register<Sound::Audio>();
    // Types from the audio folder live in the namespace Sound, so the folder name does not lead to
    // the qualified name here.
    registry.Register<Sound::Music>();
    registry.Register<Sound::TapOnButton>();
    registry.Register<Sound::MusicLauncher>();
    // As with the language window, the settings/ui headers put their types straight into Settings.
    registry.Register<Settings::AudioSettingsDisplay>();
    registry.Register<Settings::AnimationsSettingsDisplay>();
    // Comes from state/saving but is grouped with the audio settings, apart from the other saving
    // types below.
    registry.Register<Game::Core::AudioSettingsChangingSaving>();
    // The save scheduler and what asks it for saves. The save files themselves (SaveLoad) are
    // the start-up's to open: a scene file must not pick the folder a game is written to.
    registry.Register<Game::Core::SavingGame>();
    // Game::Core is the namespace of the state/saving types. It has nothing to do with the core
    // folder, whose GameFocus and PauseGame are directly in Zelt.
    registry.Register<Game::Core::CloudSavingGame>();
    registry.Register<Game::Core::SavingAfterChangeCurrency>();
    registry.Register<Game::Core::SavingAfterChangeMoney>();
    // Visitors and the places they go.
    registry.Register<Game::Visitors::Common::Visitor>();
    // Not all of Game::Visitors::Common is in this group: the three animation types of the same
    // namespace are registered after the queues, next to the ways.
    registry.Register<Game::Visitors::Common::VisitorMovement>();
    registry.Register<Game::Visitors::Common::RotationMovement>();
    registry.Register<Game::Visitors::Common::GlobalVisitorMovement>();
    registry.Register<Game::Visitors::Common::GlobalVisitorMovementGroup>();
    // Displays, progress bars, animations, buttons and the small interface pieces.
    registry.Register<Time::Timer::UI::TimerDisplay>();
    // The three timer displays are separate types. Registering one does not bring in the others,
    // so each has its line.
    registry.Register<Time::Timer::UI::TimerTimeDisplay>();
    registry.Register<Time::Timer::UI::ProgressTimerDisplay>();
    // This Common is the one that holds Capacity, not Game::Visitors::Common, which is reached
    // only through its full path.
    registry.Register<Common::Capacity::CapacityTrackerDisplay>();
    registry.Register<Common::Capacity::IntValueCapacityTrackerDisplay>();
    registry.Register<UI::Displays::DoubleValueDisplay>();
    registry.Register<UI::Displays::IntValueDisplay>();
    registry.Register<UI::Displays::ProgressBarDisplay>();
    // Five progress bars, again in include order. Each is a type of its own, so a scene file
    // selects the kind of bar by the type it names.
    registry.Register<UI::ProgressBars::ImageFillProgressBar>();
    registry.Register<UI::ProgressBars::LinearFillProgressBar>();
    registry.Register<UI::ProgressBars::RadialFillProgressBar>();
    registry.Register<UI::ProgressBars::RectMaskProgressBar>();
    registry.Register<UI::ProgressBars::SliderProgressBar>();
    // Eleven types from ui/animations, in an order that differs from the includes; compare them by
    // name, not by position.
    registry.Register<UI::Animations::ScaleAnimation>();
    registry.Register<UI::Animations::AdvancedScaleAnimation>();
    registry.Register<UI::Animations::ShakeWithPauseAnimation>();
    registry.Register<UI::Animations::GroupAnimation>();
    registry.Register<UI::Animations::FadeAnimation>();
    registry.Register<UI::Animations::FadeCanvasGroupAnimation>();
    registry.Register<UI::Animations::FlashAnimation>();
    registry.Register<UI::Animations::SoarAnimation>();
    registry.Register<UI::Animations::ZoomAnimation>();
    registry.Register<UI::Animations::StartStopAnimation>();
    registry.Register<UI::Animations::AutomaticAnimation>();
    // The two axes are two types rather than one with a setting, so a scene file chooses the axis
    // by type.
    registry.Register<UI::SideUI::MovableSideUIAxisX>();
    registry.Register<UI::SideUI::MovableSideUIAxisY>();
    registry.Register<UI::Tabs::SwitchableTabItem>();
    registry.Register<UI::Tabs::SwitchableTabs>();
    registry.Register<UI::Components::SpriteAlphaComponent>();
    registry.Register<UI::Components::TextAlphaComponent>();
    registry.Register<UI::Components::GridLayoutCustomizingSize>();
    // Belongs to UI::Components despite its name, which is why it is not among the UI::Animations
    // types above.
    registry.Register<UI::Components::LoadingAnimation>();
    registry.Register<UI::Components::ResetContentPosition>();
    registry.Register<UI::Components::ResetXContentPosition>();
    registry.Register<UI::Components::ResetYContentPosition>();
    registry.Register<UI::Components::UrlOpener>();
    registry.Register<UI::Components::VersionApplication>();
    // The ten types of ui/buttons. Other types with Button in their name are registered with their
    // own namespaces: the switches, the toggles, the windows and Sound.
    registry.Register<UI::Buttons::FreePurchaseButton>();
    registry.Register<UI::Buttons::ReduceTimeButton>();
    registry.Register<UI::Buttons::IntBuyButton>();
    registry.Register<UI::Buttons::DoubleBuyButton>();
    registry.Register<UI::Buttons::ConditionDoubleBuyButton>();
    registry.Register<UI::Buttons::ConditionBuyButton>();
    registry.Register<UI::Buttons::UpgradeButton>();
    registry.Register<UI::Buttons::IntUpgradeButton>();
    registry.Register<UI::Buttons::ImprovedUpgradeButton>();
    registry.Register<UI::Buttons::PressedImprovedUpgradeButton>();
    // Interaction placeholders, gathering places and approach spots.
    registry.Register<Game::Interactable::Common::EmptyInteractionPlace>();
    // The headers lie under visitors/interactable, but the namespace is Game::Interactable, with
    // no Visitors level. The same holds for the inspection, rest, wait and queue types below.
    registry.Register<Game::Interactable::Gathering::LimitedGatheringPlace>();
    registry.Register<Game::Interactable::Gathering::CircleGatheringPlace>();
    registry.Register<Game::Interactable::Gathering::SquareGatheringPlace>();
    // A different type from EmptyInteractionPlace above, which is in the Common namespace; both
    // lines are needed.
    registry.Register<Game::Interactable::Gathering::EmptyGatheringPlace>();
    registry.Register<Game::Interactable::Gathering::EntryPointGroup>();
    registry.Register<Game::Interactable::Gathering::GatheringPoint>();
    // The settings, and the localisation that follows them, for scenes that run without the
    // game's start-up (which builds its own).
    registry.Register<Settings::GameSettings>();
    // WebGLTapOnFieldAction asks for the GameSettings instance in its Awake and reads the mouse
    // when there is none, so in a scene without settings field taps do not come from fingers.
    registry.Register<Settings::DefaultGameSettings>();
    // The name is doubled because the class is called the same as the namespace that holds it.
    registry.Register<Localization::Localization>();
    registry.Register<Localization::MobileLanguageDeterminant>();
    // Inspection, rest and wait places.
    registry.Register<Game::Interactable::Inspection::InspectionPoint>();
    // A point type and the place type it is listed with are registered separately, here and in the
    // rest and wait groups: naming a place in a scene file does not stand in for naming its
    // points.
    registry.Register<Game::Interactable::Inspection::RotateInspectionPoint>();
    registry.Register<Game::Interactable::Inspection::InspectionPlace>();
    registry.Register<Game::Interactable::Rest::RestPoint>();
    registry.Register<Game::Interactable::Rest::RestPlace>();
    registry.Register<Game::Interactable::Wait::WaitPoint>();
    registry.Register<Game::Interactable::Wait::WaitPlace>();
    registry.Register<Game::Interactable::Wait::WaitArea>();
    // Queues: their points, single rows and groups of rows.
    registry.Register<Game::Interactable::Queueable::QueuePoint>();
    // The namespace is Queueable and Queue is the class, so the last two parts of the name are not
    // interchangeable.
    registry.Register<Game::Interactable::Queueable::Queue>();
    registry.Register<Game::Interactable::Queueable::QueueGroup>();
    // Ways, and the visitors' walk animations with the animations setting.
    registry.Register<Game::Visitors::Common::FullVisitorAnimation>();
    // The single and the full animation are both registered, so a scene file can name either one.
    registry.Register<Game::Visitors::Common::SingleVisitorAnimation>();
    registry.Register<Game::Visitors::Common::VisitorsAnimatorHandler>();
    registry.Register<Game::Ways::StandartWay>();
    registry.Register<Game::Ways::AdvancedWay>();
    // Three of the ways types have a Cached counterpart: StandartWay, AdvancedWay and
    // RandomWaySelector. Each counterpart is a separate type with its own line, so registering the
    // plain one does not cover it.
    registry.Register<Game::Ways::CachedStandartWay>();
    registry.Register<Game::Ways::CachedAdvancedWay>();
    registry.Register<Game::Ways::WayGroup>();
    registry.Register<Game::Ways::RandomWayGroup>();
    registry.Register<Game::Ways::RandomWaySelector>();
    registry.Register<Game::Ways::CachedRandomWaySelector>();
    registry.Register<Game::Ways::SinglePointWay>();
    // Separate from WayGroup and RandomWayGroup above, so all three group types can be named.
    registry.Register<Game::Ways::AdvancedWayGroup>();
    // The visitor flow: making, sending and restoring visitors, and the junctions to the store.
    registry.Register<Game::Visitors::VisitorCreator>();
    // The flow types sit directly in Game::Visitors, one level above the Common types registered
    // earlier.
    registry.Register<Game::Visitors::VisitorSender>();
    registry.Register<Game::Visitors::VisitorLoader>();
    // Comes from the same visitors/flow folder as the three types above but from another
    // namespace, Game::Interceptable.
    registry.Register<Game::Interceptable::InterceptWayGroup>();
    registry.Register<Game::Interceptable::InterceptVisitorsForBuilding>();
    // World types are added to the list inside this function, not here. Because the call follows
    // the marker check, it is skipped together with the list on a repeated call, unlike the
    // engine's registration at the top.
    Game::GameWorld::RegisterWorldComponents(registry);
}

} // namespace Zelt
