#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"

namespace Game::Visitors::Common {

class VisitorMovement;

// One half of the moving visitors, checked for arrival every second frame. Registration is
// a slot in a flat list (the movement remembers its slot), so adding and removing cost no
// allocation once the list has grown.
class GlobalVisitorMovementGroup : public Engine::Component {
public:
    GlobalVisitorMovementGroup() = default;
    GlobalVisitorMovementGroup(const GlobalVisitorMovementGroup&) = delete;
    GlobalVisitorMovementGroup& operator=(const GlobalVisitorMovementGroup&) = delete;
    ~GlobalVisitorMovementGroup() override;

    std::size_t Count() const { return _movements.size(); }
    bool Contains(const VisitorMovement& movement) const;

    // Adding a registered movement again changes nothing.
    void Add(VisitorMovement& movement);
    void Remove(VisitorMovement& movement);
    // Stops every movement that has arrived: the ones found are collected first and stopped
    // afterwards, since a stop unregisters and its callback may register the next leg.
    void CheckArrivals();
    // Destroy() on every movement, then forgets them all.
    void DestroyAll();

private:
    static bool HasArrived(const VisitorMovement& movement);
    void Forget(VisitorMovement& movement);

    std::vector<VisitorMovement*> _movements;
    std::vector<VisitorMovement*> _arrived;
};

} // namespace Game::Visitors::Common
