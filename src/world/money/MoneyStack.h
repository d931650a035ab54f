#pragma once

#include <vector>

#include "engine/EngineForward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "world/money/Vector3Int.h"

namespace Game::Core {
class MoneyStackState;
}

namespace Game::Selectable {
class PlayerSelectableArea;
}

namespace Zelt::UI::Switches {
class Switch;
}

namespace Game::GameWorld::Money {

class MoneyEntity;
class MoneyEntityCreator;

// The money paid at a checkout, shown as bundles laid out in layers of _maxCounts.x by
// _maxCounts.z, and collected by the player walking onto it: the whole value goes to the
// player's money at once and the bundles shrink away one after the other.
//
// One bundle stands for 5 money (an amount below 5 still shows one); at most _maxEntities are
// shown, the value beyond is kept all the same.
class MoneyStack : public Engine::Component {
public:
    // Seconds between the bundles of one batch growing in or shrinking away.
    static constexpr float _delayPerUnit = 0.1f;
    static constexpr int MoneyPerItem = 5;

    // Designer-set fields: _selectableArea, _parentEntities, _selectableAreaSwitch, _offsets,
    // _maxCounts, _maxEntities.
    static void Describe(Engine::Fields<MoneyStack>& f);

    // Lays out the bundles of the saved value at once and follows what is paid onto it. Throws
    // SceneFileError naming _maxCounts when a layer has no room (x or z below 1), and one
    // naming the scene's MoneyEntityCreator when there is none.
    void Init(Core::MoneyStackState& moneyStackState);
    // Stops following the state and the area and gives every bundle back at once.
    void Destroy();

    // The bundles that stand for an amount: none for nothing, one below 5, else a fifth.
    static int GetCount(double amount);
    // Adds bundles after the shown ones, up to _maxEntities; animated, each grows in
    // _delayPerUnit later than the one before it.
    void AddItems(int count, bool animated);
    // Lets every bundle shrink away, the last first, and empties the list at once.
    void HideAllMoney();

    int ShownCount() const { return static_cast<int>(_items.size()); }
    // Where the n-th bundle stands, in the space of the bundles' parent.
    Engine::Vector3 GetItemPosition(int n) const;
    bool IsInitialized() const { return _moneyStackState != nullptr; }

    void OnDestroy() override;

private:
    void MoneyStackStateOnAdded(double amount);
    void SelectableAreaOnSelectionChanged(bool isSelected);
    void Collect();
    void UpdateSwitch();
    Engine::Node& ParentEntities() const;

    Engine::WeakRef<Selectable::PlayerSelectableArea> _selectableArea;
    Engine::Node* _parentEntities = nullptr;
    Engine::WeakRef<Zelt::UI::Switches::Switch> _selectableAreaSwitch;
    Engine::Vector3 _offsets{0.5f, 0.15f, 0.3f};
    Vector3Int _maxCounts{2, 10, 3};
    int _maxEntities = 60;
    int _maxCountXZ = 0;

    Core::MoneyStackState* _moneyStackState = nullptr;
    Engine::WeakRef<MoneyEntityCreator> _moneyEntityCreator;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _followedArea;
    std::vector<Engine::WeakRef<MoneyEntity>> _items;
};

} // namespace Game::GameWorld::Money
