/*
 * Runs a shelf that the player fills by standing in its area: while the area is selected and the
 * shelf open, a timer moves one matching product at a time from the player's storage to the place
 * group. Init ties the shelf to its saved state and sets up its displays, and Destroy undoes that.
 * Within this span, Follow and Unfollow attach and detach the event handlers as the component is
 * enabled and disabled. A closed shelf also waits for its state to open, then shows itself and
 * publishes its capacity.
 */
#include "world/shelves/ProductsShelf.h"

#include <string>

#include "common/conditions/TargetIntValueCondition.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"
#include "state/BusinessState.h"
#include "state/ShelfState.h"
#include "state/saving/SavingGame.h"
#include "time/timer/ProgressTimer.h"
#include "ui/switches/Switch.h"
#include "world/common/EntityAppearing.h"
#include "world/openable/EntityFillOpener.h"
#include "world/player/Player.h"
#include "world/player/PlayerSelectableArea.h"
#include "world/player/PlayerStorage.h"
#include "world/products/Product.h"
#include "world/shelves/ProductPlaceGroup.h"
#include "world/shelves/RequiredPrestigeDisplay.h"
#include "world/shelves/ShelfSelectableDisplay.h"

namespace Game::GameWorld {

namespace {

void RequestSave() {
    // Without a saving game the request is dropped.
    if (auto* saving = Core::SavingGame::Instance()) {
        saving->Save(false);
    }
}

} // namespace

ProductsShelf::ProductsShelf() = default;

ProductsShelf::~ProductsShelf() { Destroy(); }

void ProductsShelf::Describe(Engine::Fields<ProductsShelf>& f) {
    f.Field("_id", &ProductsShelf::_id);
    f.Field("_counterDisplay", &ProductsShelf::_counterDisplay);
    f.Field("_selectableDisplay", &ProductsShelf::_selectableDisplay);
    f.Field("_selectableArea", &ProductsShelf::_selectableArea);
    f.Field("_placeGroup", &ProductsShelf::_placeGroup);
    f.Field("_entityFillOpener", &ProductsShelf::_entityFillOpener);
    f.Field("_shelfAppearing", &ProductsShelf::_shelfAppearing);
    f.Field("_openSwitch", &ProductsShelf::_openSwitch);
    f.Field("_prestigeSwitch", &ProductsShelf::_prestigeSwitch);
    f.Field("_staffUnloadPoint", &ProductsShelf::_staffUnloadPoint);
    f.Field("_requiredPrestigeDisplay", &ProductsShelf::_requiredPrestigeDisplay);
}

void ProductsShelf::Init(Core::ShelfState& shelfState) {
    // Must come before the members are replaced: it unsubscribes from the old state, timer and
    // condition, which the lines below overwrite.
    Destroy();
    _state = &shelfState;
    _loadTimer = std::make_unique<Zelt::Time::Timer::ProgressTimer>();
    Core::BusinessState* business = Core::BusinessState::Instance();
    // Without a business state there is no condition, and the later steps that use it are skipped.
    if (business != nullptr) {
        _prestigeCondition = std::make_unique<Zelt::Common::Conditions::TargetIntValueCondition>(
            business->Prestige(), shelfState.Config().RequiredPrestige);
    }
    if (auto* display = _selectableDisplay.Get()) {
        display->SetActive(shelfState.IsOpen());
    }
    if (auto* opener = _entityFillOpener.Get()) {
        opener->Init(shelfState.FillOpener());
    }
    if (auto* openSwitch = _openSwitch.Get()) {
        openSwitch->SetState(shelfState.IsOpen());
    }
    if (auto* prestige = _requiredPrestigeDisplay.Get(); prestige != nullptr && _prestigeCondition != nullptr) {
        prestige->Init(*_prestigeCondition);
    }
    if (auto* group = _placeGroup.Get()) {
        // Restores the products before the handlers are attached, so the counter display is not
        // redrawn for each one; Follow shows the final count once.
        group->Init(shelfState);
    }
    if (shelfState.IsOpen()) {
        if (auto* group = _placeGroup.Get()) {
            group->Open();
        }
    } else {
        // Listened to just while closed. The flag tells Destroy whether there is still a
        // subscription to remove.
        shelfState.OpenChanged().Add<&ProductsShelf::StateOnOpenChanged>(this);
        _isWaitingForOpen = true;
    }
    // If the component was enabled before Init, OnEnable found no state and did nothing, so
    // following starts here. Otherwise the next OnEnable does it.
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

void ProductsShelf::Destroy() {
    // Comes first because it still needs the state, the timer and the condition. The whole method
    // may run twice, as it does when OnDestroy is followed by the destructor: the second time it
    // finds nothing followed and no state.
    Unfollow();
    if (_state == nullptr) {
        return;
    }
    if (_isWaitingForOpen) {
        _state->OpenChanged().Remove<&ProductsShelf::StateOnOpenChanged>(this);
        _isWaitingForOpen = false;
    }
    if (auto* opener = _entityFillOpener.Get()) {
        opener->Destroy();
    }
    if (auto* prestige = _requiredPrestigeDisplay.Get()) {
        // The display was given a reference to the condition, so it lets go before the condition
        // is deleted below.
        prestige->Destroy();
    }
    _prestigeCondition.reset();
    _state = nullptr;
}

void ProductsShelf::OnEnable() { Follow(); }

void ProductsShelf::OnDisable() { Unfollow(); }

void ProductsShelf::OnDestroy() { Destroy(); }

void ProductsShelf::Follow() {
    // Init and OnEnable may both call this; the flag keeps the handlers from being added twice.
    if (_state == nullptr || _isFollowing) {
        return;
    }
    _isFollowing = true;
    // Remembered so that Unfollow removes the handler from this same area, and the load timer asks
    // this area for its player.
    _followedArea = _selectableArea;
    if (auto* area = _followedArea.Get()) {
        area->SelectionChanged().Add<&ProductsShelf::SelectableAreaOnSelectionChanged>(this);
    }
    _loadTimer->Completed().Add<&ProductsShelf::LoadTimerOnCompleted>(this);
    if (_prestigeCondition != nullptr) {
        _prestigeCondition->CorrectChanged().Add<&ProductsShelf::PrestigeConditionOnCorrectChanged>(this);
        // The event reports changes only, so the switch is given the present value once. The
        // counter below is shown for the same reason.
        PrestigeConditionOnCorrectChanged(_prestigeCondition->IsCorrect());
    }
    _state->ProductsCounter().Current().ValueChanged().Add<&ProductsShelf::CounterOnValueChanged>(this);
    _state->ProductsCounter().MaxValue().ValueChanged().Add<&ProductsShelf::CounterOnValueChanged>(this);
    ShowCounter();
    // Someone may already be standing there.
    if (auto* area = _followedArea.Get(); area != nullptr && area->IsSelected()) {
        SelectableAreaOnSelectionChanged(true);
    }
}

void ProductsShelf::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    if (auto* area = _followedArea.Get()) {
        area->SelectionChanged().Remove<&ProductsShelf::SelectableAreaOnSelectionChanged>(this);
    }
    _followedArea.Reset();
    _loadTimer->Completed().Remove<&ProductsShelf::LoadTimerOnCompleted>(this);
    // Ends a load in progress, so a disabled shelf takes no more products from the player.
    _loadTimer->Stop();
    if (_prestigeCondition != nullptr) {
        _prestigeCondition->CorrectChanged().Remove<&ProductsShelf::PrestigeConditionOnCorrectChanged>(this);
    }
    _state->ProductsCounter().Current().ValueChanged().Remove<&ProductsShelf::CounterOnValueChanged>(this);
    _state->ProductsCounter().MaxValue().ValueChanged().Remove<&ProductsShelf::CounterOnValueChanged>(this);
}

void ProductsShelf::ShowCounter() {
    if (auto* display = _counterDisplay.Get()) {
        // With 2 products on a shelf of 6 places this reads "2/6".
        display->SetValue(std::to_string(_state->ProductsCounter().Current().Value()) + "/" +
                          std::to_string(_state->ProductsCounter().MaxValue().Value()));
    }
}

void ProductsShelf::CounterOnValueChanged(int) { ShowCounter(); }

bool ProductsShelf::IsFree() const { return _placeGroup.Get() != nullptr && _placeGroup->IsFree(); }

// A shelf without a place group counts as empty, while IsFree calls it not free, so it offers
// neither a product nor room for one.
bool ProductsShelf::IsEmpty() const { return _placeGroup.Get() == nullptr || _placeGroup->IsEmpty(); }

bool ProductsShelf::TryAddProduct(Product& product) {
    return _placeGroup.Get() != nullptr && _placeGroup->TryAddProduct(product);
}

bool ProductsShelf::TryGetProduct(Product*& product) {
    product = nullptr;
    return _placeGroup.Get() != nullptr && _placeGroup->TryGetProduct(product);
}

void ProductsShelf::StateOnOpenChanged(Core::ShelfState& shelf, bool isOpen) {
    if (!isOpen) {
        return;
    }
    // Open is for good: stop listening from inside the handler.
    shelf.OpenChanged().Remove<&ProductsShelf::StateOnOpenChanged>(this);
    // Keeps Destroy from removing the handler a second time.
    _isWaitingForOpen = false;
    if (auto* display = _selectableDisplay.Get()) {
        display->Show();
    }
    if (auto* group = _placeGroup.Get()) {
        // Sets the counter's maximum, which also redraws the counter if the shelf is being
        // followed.
        group->Open();
    }
    if (auto* openSwitch = _openSwitch.Get()) {
        openSwitch->SetState(true);
    }
    if (auto* appearing = _shelfAppearing.Get()) {
        appearing->Appear();
    }
}

void ProductsShelf::SelectableAreaOnSelectionChanged(bool isSelected) {
    // A closed shelf has no places to lay out yet; its area is the opener's.
    if (isSelected && _state->IsOpen()) {
        // A timer already running is left alone, so a repeated selection does not put off the next
        // product.
        if (!_loadTimer->IsActive()) {
            _loadTimer->Start(LoadTime);
        }
        return;
    }
    // Reached when the player leaves and also when a closed shelf is selected.
    _loadTimer->Stop();
}

// Lays one product per load time and then starts the timer again, so loading goes on while the
// player stays. The chain ends when there is no player, no storage or no matching product in it;
// the next selection starts it anew.
void ProductsShelf::LoadTimerOnCompleted() {
    if (IsFree()) {
        Selectable::PlayerSelectableArea* area = _followedArea.Get();
        GameWorld::Player* player = area != nullptr ? area->Player() : nullptr;
        PlayerStorage* storage = player != nullptr ? player->Storage() : nullptr;
        Product* product = nullptr;
        if (storage == nullptr || !storage->TryGetProduct(_state->Config().ProductId, product)) {
            // Nothing more to lay out: what was laid so far is saved, and the timer is left
            // stopped.
            RequestSave();
            return;
        }
        if (!TryAddProduct(*product)) {
            // The product has already left the storage, so one the shelf refuses would otherwise
            // be left without an owner.
            product->Destroy();
        }
        // Saves when this product filled the last place. On a shelf of 3 holding 2, the third
        // product triggers it; later rounds find the shelf full and skip the whole block.
        if (!IsFree()) {
            RequestSave();
        }
    }
    // Runs for a full shelf too, so a place that becomes free while the player still stands there
    // is filled in a later round.
    _loadTimer->Start(LoadTime);
}

void ProductsShelf::PrestigeConditionOnCorrectChanged(bool isCorrect) {
    if (auto* prestige = _prestigeSwitch.Get()) {
        prestige->SetState(isCorrect);
    }
}

} // namespace Game::GameWorld
