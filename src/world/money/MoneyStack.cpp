/*
 * Mirrors a money value as a pile of bundles and pays it out when the player steps on. Init checks
 * the designer data, lays out the saved value and subscribes to the state and the area; later
 * payments arrive through the state's Added event and grow new bundles. Selection of the area runs
 * Collect, which moves the value before it hides the pile. The length of _items is both the shown
 * count and the index of the next free place, and the area's switch follows whether that list is
 * empty.
 */
#include "world/money/MoneyStack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "state/GameCurrency.h"
#include "state/MoneyStackState.h"
#include "ui/switches/Switch.h"
#include "world/WorldDataError.h"
#include "world/money/MoneyEntity.h"
#include "world/money/MoneyEntityCreator.h"
#include "world/player/PlayerSelectableArea.h"

namespace Game::GameWorld::Money {

void MoneyStack::Describe(Engine::Fields<MoneyStack>& f) {
    f.Field("_selectableArea", &MoneyStack::_selectableArea);
    f.Field("_parentEntities", &MoneyStack::_parentEntities);
    f.Field("_selectableAreaSwitch", &MoneyStack::_selectableAreaSwitch);
    f.Field("_offsets", &MoneyStack::_offsets);
    f.Field("_maxCounts", &MoneyStack::_maxCounts);
    f.Field("_maxEntities", &MoneyStack::_maxEntities);
}

int MoneyStack::GetCount(double amount) {
    // Written as a negation so that NaN gives 0 too, along with zero and negative amounts.
    if (!(amount > 0.0)) {
        return 0;
    }
    const double whole = std::floor(amount);
    if (whole < MoneyPerItem) {
        return 1;
    }
    // Far more than can ever be shown is as good as the most that can.
    constexpr double Most = 1e9;
    // The cap keeps the cast within the range of int, and the integer division drops the
    // remainder: 12.7 becomes 12 and gives 2 bundles, while 4.5 becomes 4 and has already returned
    // 1.
    return static_cast<int>(std::min(whole, Most)) / MoneyPerItem;
}

void MoneyStack::Init(Core::MoneyStackState& moneyStackState) {
    // A repeated Init first lets go of the former state and its bundles, so that no handler is
    // subscribed twice.
    if (_moneyStackState != nullptr) {
        Destroy();
    }
    if (_maxCounts.x < 1 || _maxCounts.z < 1) {
        throw WorldDataError(*this, "_maxCounts",
                             "a layer needs room for one bundle at least, but x is " + std::to_string(_maxCounts.x) +
                                 " and z is " + std::to_string(_maxCounts.z));
    }
    if (_maxEntities < 0) {
        throw WorldDataError(*this, "_maxEntities", "cannot be below 0, but is " + std::to_string(_maxEntities));
    }
    MoneyEntityCreator* creator = MoneyEntityCreator::Instance();
    if (creator == nullptr) {
        throw WorldDataError(*this, "_parentEntities", "the scene has no MoneyEntityCreator to make the bundles");
    }
    // AddItems does nothing without the creator and a positive _maxCountXZ, so both are set before
    // the first layout.
    _moneyEntityCreator = creator;
    _maxCountXZ = _maxCounts.x * _maxCounts.z;
    _items.reserve(static_cast<std::size_t>(_maxEntities));
    _moneyStackState = &moneyStackState;

    // The saved value is laid out before Added is followed and without animation, as it was paid
    // earlier.
    AddItems(GetCount(moneyStackState.Value()), false);
    _moneyStackState->Added().Add<&MoneyStack::MoneyStackStateOnAdded>(this);
    if (Selectable::PlayerSelectableArea* area = _selectableArea.Get()) {
        area->SelectionChanged().Add<&MoneyStack::SelectableAreaOnSelectionChanged>(this);
        _followedArea = area;
    }
    UpdateSwitch();
}

void MoneyStack::Destroy() {
    if (_moneyStackState != nullptr) {
        _moneyStackState->Added().Remove<&MoneyStack::MoneyStackStateOnAdded>(this);
        _moneyStackState = nullptr;
    }
    if (Selectable::PlayerSelectableArea* area = _followedArea.Get()) {
        area->SelectionChanged().Remove<&MoneyStack::SelectableAreaOnSelectionChanged>(this);
    }
    _followedArea.Reset();
    // Bundles are held weakly because their nodes can be gone before the stack, for instance when
    // the scene is torn down.
    for (const Engine::WeakRef<MoneyEntity>& item : _items) {
        if (MoneyEntity* entity = item.Get()) {
            entity->Despawn();
        }
    }
    _items.clear();
    UpdateSwitch();
}

void MoneyStack::OnDestroy() { Destroy(); }

Engine::Node& MoneyStack::ParentEntities() const { return _parentEntities != nullptr ? *_parentEntities : GetNode(); }

// Fills a row along x, then the rows along z, then the next layer up, with each layer centred on
// the parent in x and z. With counts x 2 and z 3 and offsets 0.5, 0.15, 0.3, bundle 7 has a = 1 in
// layer 1 and stands at (0.25, 0.15, -0.3).
Engine::Vector3 MoneyStack::GetItemPosition(int n) const {
    const int countX = _maxCounts.x;
    const int countZ = _maxCounts.z;
    const int layerSize = countX * countZ;
    const int a = n % layerSize;
    const float x = static_cast<float>(1 - countX) * 0.5f * _offsets.x + _offsets.x * static_cast<float>(a % countX);
    const float y = _offsets.y * static_cast<float>(n / layerSize);
    const float z = _offsets.z * static_cast<float>(a / countX) + _offsets.z * static_cast<float>(1 - countZ) * 0.5f;
    return {x, y, z};
}

void MoneyStack::AddItems(int count, bool animated) {
    MoneyEntityCreator* creator = _moneyEntityCreator.Get();
    if (creator == nullptr || _maxCountXZ <= 0) {
        return;
    }
    Engine::Node& parent = ParentEntities();
    // ShownCount rises with each bundle added, so it serves as both the limit check and the next
    // place; i counts only this batch, so delays start from 0 for every payment.
    for (int i = 0; i < count && ShownCount() < _maxEntities; ++i) {
        MoneyEntity& entity = creator->Create(&parent);
        entity.GetNode().SetLocalPosition(GetItemPosition(ShownCount()));
        entity.GetNode().SetLocalRotation(Engine::Quaternion::Identity());
        if (animated) {
            entity.Appear(_delayPerUnit * static_cast<float>(i));
        } else {
            entity.Show();
        }
        _items.emplace_back(&entity);
    }
    UpdateSwitch();
}

// The list is emptied while the bundles are still shrinking, so money paid meanwhile starts again
// at place 0. Only live bundles raise k, so missing ones leave no gap in the timing.
void MoneyStack::HideAllMoney() {
    int k = 0;
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (MoneyEntity* entity = item->Get()) {
            entity->Disappear(_delayPerUnit * static_cast<float>(k));
            ++k;
        }
    }
    _items.clear();
    UpdateSwitch();
}

void MoneyStack::MoneyStackStateOnAdded(double amount) { AddItems(GetCount(amount), true); }

void MoneyStack::SelectableAreaOnSelectionChanged(bool isSelected) {
    if (isSelected) {
        Collect();
    }
}

// With no value left, the currency is not needed and only leftover bundles are hidden. The whole
// value is paid out, including what lies beyond the bundles shown.
void MoneyStack::Collect() {
    const double value = _moneyStackState != nullptr ? _moneyStackState->Value() : 0.0;
    if (value > 0.0) {
        Core::GameCurrency* currency = Core::GameCurrency::Instance();
        if (currency == nullptr) {
            // Nowhere to put it: it stays on the stack rather than vanish.
            return;
        }
        currency->Money().Add(value);
        _moneyStackState->Clear();
    }
    HideAllMoney();
}

void MoneyStack::UpdateSwitch() {
    if (Zelt::UI::Switches::Switch* areaSwitch = _selectableAreaSwitch.Get()) {
        areaSwitch->SetState(!_items.empty());
    }
}

} // namespace Game::GameWorld::Money
