#pragma once

#include <memory>

#include "world/rooms/content/RoomContent.h"
#include "world/rooms/content/Vector2Int.h"

namespace Game::Core {
class VisitorsInsideState;
}

namespace Game::Interactable::Common {
class InteractionPlace;
class InteractionPlaceCounter;
} // namespace Game::Interactable::Common

namespace Game::GameWorld::Rooms::Content {

// The sales floor: visitors go from shelf to shelf, a random number of shelves each, taking at
// most one kind of product per shelf and never a kind they already carry. A shelf that has
// products of a kind the visitor lacks is chosen before one that is empty.
//
// The visitors on the floor are recorded in the shelves' VisitorsInside state, so that they
// are saved. The entities must outlive the content's Destroy (keep them under the same root
// node of the scene, or under one made later).
class StandardRoomContent : public RoomContent {
public:
    StandardRoomContent();
    ~StandardRoomContent() override;

    // Designer-set fields: those of RoomContent, _countPlacesToVisit (x: fewest, y: most
    // shelves a visitor visits, both included).
    static void Describe(Engine::Fields<StandardRoomContent>& f);

    // The open places of the open entities; 0 before Init.
    int PlaceCount() const;

    // Throws Engine::SceneFileError for an empty or repeated entity, an entity with faulty
    // data, or a _countPlacesToVisit below 1 or the wrong way round; nothing is set up then.
    void Init() override;
    void Init(Core::VisitorsInsideState& visitorsInside);
    bool IsFree() const override;
    int GetFreePlacesCount() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    void Destroy() override;

    // The interaction place this visitor would be sent to now, or nullptr (see the class
    // comment); shuffles the entities.
    Interactable::Common::InteractionPlace* TryGetFreePlace(const Visitor& visitor);

private:
    template <bool IsLoad>
    bool Take(Visitor& visitor);
    int DrawVisitTarget() const;
    void Release(Visitor& visitor);
    void EntityOnVisitorLeft(Visitor& visitor);
    void PlaceCounterOnValueChanged(int value);

    Vector2Int _countPlacesToVisit{1, 3};
    std::unique_ptr<Interactable::Common::InteractionPlaceCounter> _placeCounter;
    Core::VisitorsInsideState* _visitorsInside = nullptr;
    // The entities in the order the last choice tried them.
    std::vector<RoomContentEntity*> _shuffled;
};

} // namespace Game::GameWorld::Rooms::Content
