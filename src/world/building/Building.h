#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/flow/IBuilding.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}

namespace Game::GameWorld::Buildable {

// The store building: one general room, which takes visitors while it is not busy. Whatever
// the room hands back or turns away leaves the building. The streets see it as an IBuilding.
class Building : public Interceptable::IBuilding {
public:
    ~Building() override;

    // Designer-set fields: _generalRoom.
    static void Describe(Engine::Fields<Building>& f);

    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Rooms::Common::Room* GeneralRoom() const { return _generalRoom.Get(); }
    bool IsInit() const { return _isInit; }

    // Throws Engine::SceneFileError naming the node and the field when the room is missing or
    // its data are faulty; nothing is left set up then.
    void Init();
    // False while the room is busy (or the building not set up).
    bool TryAddVisitor(Visitors::Common::Visitor& visitor) override;
    void Destroy();

    void OnDestroy() override { Destroy(); }

private:
    void RoomOnVisitorLeft(Visitors::Common::Visitor& visitor) { _visitorLeft.Raise(visitor); }

    Engine::WeakRef<Rooms::Common::Room> _generalRoom;
    Delegates::VisitorLeft _visitorLeft;
    bool _isInit = false;
};

} // namespace Game::GameWorld::Buildable
