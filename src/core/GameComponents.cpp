#include "core/GameComponents.h"

#include "core/GameFocus.h"
#include "core/PauseGame.h"
#include "core/monocache/GlobalUpdate.h"
#include "core/tools/FPSInstaller.h"
#include "core/tools/RandomRotation.h"
#include "core/tools/extensions/StartupDeactivator.h"
#include "time/timer/TimerTicker.h"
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

namespace Zelt {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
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

    // Displays, progress bars, animations, buttons and the small interface pieces.
    registry.Register<Time::Timer::UI::TimerDisplay>();
    registry.Register<Time::Timer::UI::TimerTimeDisplay>();
    registry.Register<Time::Timer::UI::ProgressTimerDisplay>();
    registry.Register<Common::Capacity::CapacityTrackerDisplay>();
    registry.Register<Common::Capacity::IntValueCapacityTrackerDisplay>();
    registry.Register<UI::Displays::DoubleValueDisplay>();
    registry.Register<UI::Displays::IntValueDisplay>();
    registry.Register<UI::Displays::ProgressBarDisplay>();
    registry.Register<UI::ProgressBars::ImageFillProgressBar>();
    registry.Register<UI::ProgressBars::LinearFillProgressBar>();
    registry.Register<UI::ProgressBars::RadialFillProgressBar>();
    registry.Register<UI::ProgressBars::RectMaskProgressBar>();
    registry.Register<UI::ProgressBars::SliderProgressBar>();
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
    registry.Register<UI::SideUI::MovableSideUIAxisX>();
    registry.Register<UI::SideUI::MovableSideUIAxisY>();
    registry.Register<UI::Tabs::SwitchableTabItem>();
    registry.Register<UI::Tabs::SwitchableTabs>();
    registry.Register<UI::Components::SpriteAlphaComponent>();
    registry.Register<UI::Components::TextAlphaComponent>();
    registry.Register<UI::Components::GridLayoutCustomizingSize>();
    registry.Register<UI::Components::LoadingAnimation>();
    registry.Register<UI::Components::ResetContentPosition>();
    registry.Register<UI::Components::ResetXContentPosition>();
    registry.Register<UI::Components::ResetYContentPosition>();
    registry.Register<UI::Components::UrlOpener>();
    registry.Register<UI::Components::VersionApplication>();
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
}

} // namespace Zelt
