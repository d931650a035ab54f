/*
 * Enters the UI component types into a registry, one Register call per type, from a single
 * function that keeps no state of its own. Control passes one check and then runs straight down
 * the list, so a call either goes through the whole list or adds nothing. Register takes the type
 * as a template argument, which is why the header of each listed type is included here. The
 * includes are sorted by path while the list is grouped by namespace, so adding a component means
 * touching two separate places.
 */
#include "ui/UiComponents.h"

#include "engine/serialization/ComponentRegistry.h"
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
#include "ui/displays/CapacityTrackerDisplay.h"
#include "ui/displays/DoubleValueDisplay.h"
#include "ui/displays/IntValueCapacityTrackerDisplay.h"
#include "ui/displays/IntValueDisplay.h"
#include "ui/displays/ProgressBarDisplay.h"
#include "ui/localization/LanguageItem.h"
#include "ui/localization/LanguageWindow.h"
#include "ui/localization/SystemLanguageItem.h"
#include "ui/progressbars/ImageFillProgressBar.h"
#include "ui/progressbars/LinearFillProgressBar.h"
#include "ui/progressbars/RadialFillProgressBar.h"
#include "ui/progressbars/RectMaskProgressBar.h"
#include "ui/progressbars/SliderProgressBar.h"
#include "ui/settings/AnimationsSettingsDisplay.h"
#include "ui/settings/AudioSettingsDisplay.h"
#include "ui/sideui/MovableSideUIAxisX.h"
#include "ui/sideui/MovableSideUIAxisY.h"
#include "ui/switches/ButtonState.h"
#include "ui/switches/ButtonSwitch.h"
#include "ui/switches/ClickerSwitch.h"
#include "ui/switches/OpennessState.h"
#include "ui/switches/State.h"
#include "ui/switches/Switch.h"
#include "ui/switches/SwitchChain.h"
#include "ui/switches/TimerActivityState.h"
#include "ui/tabs/SwitchableTabItem.h"
#include "ui/tabs/SwitchableTabs.h"
#include "ui/timer/ProgressTimerDisplay.h"
#include "ui/timer/TimerDisplay.h"
#include "ui/timer/TimerTimeDisplay.h"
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

namespace Zelt::UI {

// Works only on the registry it is given, and what has been done is remembered there and not in a
// static flag. Two different registries can therefore each receive the full list, while a second
// call with the same registry stops at the check.
void RegisterUiComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<Switches::State>()) != nullptr) {
        // Leaving here keeps a repeated call from registering the types again, so nothing below
        // depends on how the registry treats a duplicate. The check looks at State alone: if State
        // were registered somewhere else first, this call would skip the rest of the list as well.
        // For the same reason State must stay in the list, or the check would no longer notice an
        // earlier run.
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<Switches::State>();
    // From here on the entries are not checked one by one; they rely on the test of State above. A
    // new entry belongs below that test, since one placed before it would run again at every call.
    registry.Register<Switches::Switch>();
    registry.Register<Switches::ButtonState>();
    registry.Register<Switches::ButtonSwitch>();
    registry.Register<Switches::ClickerSwitch>();
    registry.Register<Switches::OpennessState>();
    registry.Register<Switches::TimerActivityState>();
    registry.Register<Switches::SwitchChain>();
    // The toggles have their own namespace, apart from the switches above, and their headers are
    // in ui/toggles.
    registry.Register<Toggles::AlphaToggle>();
    registry.Register<Toggles::ButtonActivityToggle>();
    registry.Register<Toggles::EntitiesActivityToggle>();
    registry.Register<Toggles::EntitiesEnableToggle>();
    registry.Register<Toggles::GradientToggle>();
    registry.Register<Toggles::GraphicColorToggle>();
    registry.Register<Toggles::HeightToggle>();
    registry.Register<Toggles::ImageToggle>();
    registry.Register<Toggles::RectLocalPosYToggle>();
    registry.Register<Toggles::RectPosXMoveToggle>();
    registry.Register<Toggles::RectTopToggle>();
    registry.Register<Toggles::TextKeyToggle>();
    registry.Register<Toggles::TextToggle>();
    registry.Register<Windows::Window>();
    registry.Register<Windows::WindowActivity>();
    // Despite its name this type belongs to Windows, with its header directly in ui/windows, and
    // not to either of the Animations namespaces used further down.
    registry.Register<Windows::HidingAnimation>();
    registry.Register<Windows::WindowHidingTracking>();
    registry.Register<Windows::WindowOpener>();
    registry.Register<Windows::WindowGroupAnimations>();
    registry.Register<Windows::BlockWindow>();
    registry.Register<Windows::LoadingWindow>();
    registry.Register<Windows::SettingsWindow>();
    registry.Register<Windows::CloseWindowButton>();
    // Windows::Animations is a different namespace from the plain Animations used further down.
    // The full qualifier is needed here, because a lookup from Zelt::UI does not search inside
    // Windows.
    registry.Register<Windows::Animations::InstantWindowAnimation>();
    registry.Register<Windows::Animations::EmergenceWindowAnimation>();
    registry.Register<Windows::Animations::CenteredWindowAnimation>();
    registry.Register<Windows::Animations::RetractableWindowAnimation>();
    registry.Register<Windows::Animations::RightMoveWindowAnimation>();
    registry.Register<Localization::LanguageWindow>();
    registry.Register<Localization::LanguageItem>();
    registry.Register<Localization::SystemLanguageItem>();
    registry.Register<Settings::AudioSettingsDisplay>();
    registry.Register<Settings::AnimationsSettingsDisplay>();
    // The qualifier is looked up from Zelt::UI outwards, so Time can name Zelt::Time without a
    // prefix. A namespace called Time declared directly inside Zelt::UI would be found first and
    // would hide the outer one for these three lines.
    registry.Register<Time::Timer::UI::TimerDisplay>();
    registry.Register<Time::Timer::UI::TimerTimeDisplay>();
    registry.Register<Time::Timer::UI::ProgressTimerDisplay>();
    // The two capacity displays are qualified with Common::Capacity although their headers sit in
    // ui/displays beside those of the Displays types that follow. The folder of a header therefore
    // does not tell which qualifier an entry needs.
    registry.Register<Common::Capacity::CapacityTrackerDisplay>();
    registry.Register<Common::Capacity::IntValueCapacityTrackerDisplay>();
    registry.Register<Displays::DoubleValueDisplay>();
    registry.Register<Displays::IntValueDisplay>();
    registry.Register<Displays::ProgressBarDisplay>();
    // ProgressBars holds the bars themselves, while ProgressBarDisplay just above is a separate
    // type from Displays and has its own entry.
    registry.Register<ProgressBars::ImageFillProgressBar>();
    registry.Register<ProgressBars::LinearFillProgressBar>();
    registry.Register<ProgressBars::RadialFillProgressBar>();
    registry.Register<ProgressBars::RectMaskProgressBar>();
    registry.Register<ProgressBars::SliderProgressBar>();
    // Seen from Zelt::UI, the short qualifier does not reach the window animations registered
    // earlier; those have their own entries under Windows::Animations.
    registry.Register<Animations::ScaleAnimation>();
    registry.Register<Animations::AdvancedScaleAnimation>();
    registry.Register<Animations::ShakeWithPauseAnimation>();
    registry.Register<Animations::GroupAnimation>();
    registry.Register<Animations::FadeAnimation>();
    registry.Register<Animations::FadeCanvasGroupAnimation>();
    registry.Register<Animations::FlashAnimation>();
    registry.Register<Animations::SoarAnimation>();
    registry.Register<Animations::ZoomAnimation>();
    registry.Register<Animations::StartStopAnimation>();
    registry.Register<Animations::AutomaticAnimation>();
    registry.Register<SideUI::MovableSideUIAxisX>();
    registry.Register<SideUI::MovableSideUIAxisY>();
    registry.Register<Tabs::SwitchableTabItem>();
    registry.Register<Tabs::SwitchableTabs>();
    registry.Register<Components::SpriteAlphaComponent>();
    registry.Register<Components::TextAlphaComponent>();
    registry.Register<Components::GridLayoutCustomizingSize>();
    // Listed under Components to match its namespace, with its header in ui/components, so it is
    // not among the Animations entries above.
    registry.Register<Components::LoadingAnimation>();
    registry.Register<Components::ResetContentPosition>();
    registry.Register<Components::ResetXContentPosition>();
    registry.Register<Components::ResetYContentPosition>();
    registry.Register<Components::UrlOpener>();
    registry.Register<Components::VersionApplication>();
    // The button types have similar names, and each is registered by its exact type. When one is
    // renamed or removed, its include and its line here have to change with it, or this file no
    // longer compiles.
    registry.Register<Buttons::FreePurchaseButton>();
    registry.Register<Buttons::ReduceTimeButton>();
    registry.Register<Buttons::IntBuyButton>();
    registry.Register<Buttons::DoubleBuyButton>();
    registry.Register<Buttons::ConditionDoubleBuyButton>();
    registry.Register<Buttons::ConditionBuyButton>();
    registry.Register<Buttons::UpgradeButton>();
    registry.Register<Buttons::IntUpgradeButton>();
    registry.Register<Buttons::ImprovedUpgradeButton>();
    registry.Register<Buttons::PressedImprovedUpgradeButton>();
}

} // namespace Zelt::UI
