#pragma once

#include "world/rooms/content/RoomContent.h"

namespace Game::GameWorld::Rooms::Content {

// The floor of a room that has none: never free, no places, and every visitor refused.
class EmptyRoomContent : public RoomContent {
public:
    static void Describe(Engine::Fields<EmptyRoomContent>& f);

    void Init() override {}
    bool IsFree() const override { return false; }
    int GetFreePlacesCount() const override { return 0; }
    bool TryAddVisitor(Visitor& /*visitor*/) override { return false; }
    bool TryLoadVisitor(Visitor& /*visitor*/) override { return false; }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }
    void Destroy() override {}
};

} // namespace Game::GameWorld::Rooms::Content
