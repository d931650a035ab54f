/*
 * Turns standing on an area into a run of small payments towards a price. Init supplies the
 * progress, and Follow and Unfollow tie the progress, the area and the timer together as one set,
 * guarded by _isFollowing. Entering the area starts the timer; each completion moves one step of
 * money into the progress and starts the timer again, until the price is full, the money is gone
 * or the area is left. Each change of the progress redraws the bar and the price.
 */
#include "world/openable/EntityFillOpener.h"

#include <algorithm>

#include "common/progress/DoubleProgress.h"
#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"
#include "state/GameCurrency.h"
#include "state/saving/SavingGame.h"
#include "time/timer/ProgressTimer.h"
#include "ui/progressbars/ProgressBar.h"
#include "world/player/PlayerSelectableArea.h"

namespace Game::GameWorld::Openable {

EntityFillOpener::EntityFillOpener() = default;

// Covers an opener destroyed while still following; after Destroy this does nothing, as the flag
// is already down.
EntityFillOpener::~EntityFillOpener() { Unfollow(); }

void EntityFillOpener::Describe(Engine::Fields<EntityFillOpener>& f) {
    f.Field("_selectableArea", &EntityFillOpener::_selectableArea);
    f.Field("_progressBar", &EntityFillOpener::_progressBar);
    f.Field("_priceDisplay", &EntityFillOpener::_priceDisplay);
}

void EntityFillOpener::Init(Zelt::Common::Progress::DoubleProgress& progress) {
    Unfollow();
    // The timer finds the ticker when it is made, so it is made once the world is being built.
    if (_loadTimer == nullptr) {
        _loadTimer = std::make_unique<Zelt::Time::Timer::ProgressTimer>();
    }
    _openerProgress = &progress;
    // When the component is inactive, following waits for OnEnable, which finds the progress
    // stored here.
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

void EntityFillOpener::Destroy() {
    Unfollow();
    _openerProgress = nullptr;
}

void EntityFillOpener::OnEnable() { Follow(); }

void EntityFillOpener::OnDisable() { Unfollow(); }

void EntityFillOpener::OnDestroy() { Destroy(); }

void EntityFillOpener::Follow() {
    // Enabling before Init has no progress to follow, and a second call must not subscribe again.
    // Past this check _loadTimer exists, since Init makes it before it stores a progress.
    if (_openerProgress == nullptr || _isFollowing) {
        return;
    }
    _isFollowing = true;
    Show();
    _followedProgress = _openerProgress;
    _followedProgress->Changed().Add<&EntityFillOpener::OpenerProgressOnChanged>(this);
    _followedArea = _selectableArea;
    if (auto* area = _followedArea.Get()) {
        area->SelectionChanged().Add<&EntityFillOpener::SelectableAreaOnSelectionChanged>(this);
    }
    _loadTimer->Completed().Add<&EntityFillOpener::LoadTimerOnCompleted>(this);
}

void EntityFillOpener::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    _followedProgress->Changed().Remove<&EntityFillOpener::OpenerProgressOnChanged>(this);
    _followedProgress = nullptr;
    if (auto* area = _followedArea.Get()) {
        area->SelectionChanged().Remove<&EntityFillOpener::SelectableAreaOnSelectionChanged>(this);
    }
    _followedArea.Reset();
    _loadTimer->Completed().Remove<&EntityFillOpener::LoadTimerOnCompleted>(this);
    // Paying goes on only while someone watches the timer.
    _loadTimer->Stop();
}

void EntityFillOpener::Show() {
    const double current = _openerProgress->Current();
    const double target = _openerProgress->Target();
    if (auto* bar = _progressBar.Get()) {
        // A target of zero shows a full bar and avoids the division by zero.
        bar->SetValue(target > 0.0 ? static_cast<float>(current / target) : 1.0f);
    }
    if (auto* price = _priceDisplay.Get()) {
        price->SetValue(Zelt::ScientificNotation::ScientificNotationExtension::ToScnString(target - current, 0));
    }
}

void EntityFillOpener::OpenerProgressOnChanged(double, double) { Show(); }

void EntityFillOpener::SelectableAreaOnSelectionChanged(bool isSelected) {
    if (isSelected) {
        // The first step waits the longer LoadTime, so merely crossing the area pays nothing;
        // later steps use ReloadTime.
        _loadTimer->Start(LoadTime);
        return;
    }
    _loadTimer->Stop();
    if (auto* saving = Core::SavingGame::Instance()) {
        saving->Save(false);
    }
}

void EntityFillOpener::LoadTimerOnCompleted() {
    if (_openerProgress->IsFull()) {
        return;
    }
    auto* currency = Core::GameCurrency::Instance();
    if (currency == nullptr) {
        return;
    }
    auto& money = currency->Money();
    // At a price of 200 a step is 200 / 100 * 5 = 10; with only 4 left to pay, the step is 4, so
    // the price is never overpaid.
    double payment = std::min(_openerProgress->GetLeft(), _openerProgress->Target() / 100.0 * FillingRate);
    if (!money.CheckSpend(payment)) {
        // Too little for a whole step: whatever the player still has is paid instead.
        payment = money.Value();
    }
    if (payment == 0.0 || !money.TrySpend(payment)) {
        // Returning without a restart ends the run; entering the area again begins a new one.
        return;
    }
    _openerProgress->Add(payment);
    // Paying the last step opens the owner, which may switch the opener off from inside Add.
    if (_isFollowing && !_openerProgress->IsFull()) {
        _loadTimer->Start(ReloadTime);
    }
}

} // namespace Game::GameWorld::Openable
