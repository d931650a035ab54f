#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "world/rooms/content/RoomContent.h"

namespace Game::Interactable::Common {
class InteractionPlace;
class InteractionPlaceCounter;
} // namespace Game::Interactable::Common

namespace Game::Interactable::Wait {
class WaitArea;
}

namespace Game::GameWorld::Rooms::Content {

// A floor whose places are backed by a waiting area: a visitor goes to a free place when there
// is one and waits in the area otherwise. Each visitor is released after its one place or
// its wait; the area's places count among the floor's. The same root rule as for the sales
// floor holds for the entities.
class WaitAreaRoomContent : public RoomContent {
public:
    WaitAreaRoomContent();
    ~WaitAreaRoomContent() override;

    // Designer-set fields: those of RoomContent, _waitArea.
    static void Describe(Engine::Fields<WaitAreaRoomContent>& f);

    int PlaceCount() const;

    // Throws Engine::SceneFileError for a missing waiting area or faulty entities.
    void Init() override;
    bool IsFree() const override;
    int GetFreePlacesCount() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    void Destroy() override;

private:
    template <bool IsLoad>
    bool Take(Visitor& visitor);
    // The first open entity, in a fresh random order, whose place is not busy.
    Interactable::Common::InteractionPlace* FreePlace();
    void Release(Visitor& visitor);
    void EntityOnVisitorLeft(Visitor& visitor) { Release(visitor); }
    void WaitAreaOnVisitorLeft(Visitor& visitor) { Release(visitor); }
    void PlaceCounterOnValueChanged(int /*value*/) { _placeCountValueChanged.Raise(); }

    Engine::WeakRef<Interactable::Wait::WaitArea> _waitArea;
    std::unique_ptr<Interactable::Common::InteractionPlaceCounter> _placeCounter;
    std::vector<RoomContentEntity*> _shuffled;
    bool _isInit = false;
};

} // namespace Game::GameWorld::Rooms::Content
