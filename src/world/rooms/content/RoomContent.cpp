/*
 * Turns the designer's weak entity references into a checked list of raw pointers and gives the
 * derived floors shared steps to start and stop those entities. CollectEntities must run before
 * InitEntities, which walks the list it fills. DestroyEntities ends that cycle and empties the
 * list. Every change of the visitor count goes through SetVisitorCount, so that listeners hear of
 * it.
 */
#include "world/rooms/content/RoomContent.h"

#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "world/WorldDataError.h"
#include "world/rooms/content/RoomContentEntity.h"

namespace Game::GameWorld::Rooms::Content {

namespace {

// Climbs to the topmost node; a node without a parent is its own root. It returns a reference
// because callers compare roots by address.
const Engine::Node& RootOf(const Engine::Node& node) {
    const Engine::Node* root = &node;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    return *root;
}

} // namespace

void RoomContent::Describe(Engine::Fields<RoomContent>& f) {
    f.Field("_interactionPlaces", &RoomContent::_interactionPlaces);
}

// Gathers into a local list and stores it only at the end, so a throw leaves _entities as it was.
void RoomContent::CollectEntities() {
    std::vector<RoomContentEntity*> found;
    found.reserve(_interactionPlaces.size());
    for (std::size_t i = 0; i < _interactionPlaces.size(); ++i) {
        RoomContentEntity* entity = _interactionPlaces[i].Get();
        if (entity == nullptr) {
            throw WorldDataError(*this, "_interactionPlaces",
                                 "entry " + std::to_string(i) + " names no room content entity");
        }
        if (std::find(found.begin(), found.end(), entity) != found.end()) {
            throw WorldDataError(*this, "_interactionPlaces",
                                 "the entity \"" + entity->GetNode().Name() + "\" is listed twice");
        }
        // A scene frees its root nodes one after the other; the content lets go of its entities
        // when it goes, so they must not be freed before it.
        if (&RootOf(entity->GetNode()) != &RootOf(GetNode())) {
            throw WorldDataError(*this, "_interactionPlaces",
                                 "the entity \"" + entity->GetNode().Name() + "\" is not under the root node \"" +
                                     RootOf(GetNode()).Name() + "\" of the content");
        }
        // Checking here means every entity's data has passed before InitEntities starts the first
        // one.
        entity->CheckData();
        found.push_back(entity);
    }
    _entities = std::move(found);
}

void RoomContent::InitEntities() {
    for (RoomContentEntity* entity : _entities) {
        entity->Init();
    }
}

void RoomContent::DestroyEntities() {
    // Walks the weak references, not _entities: an entity already freed reads as null here, while
    // its raw pointer would dangle.
    for (const auto& entity : _interactionPlaces) {
        if (RoomContentEntity* e = entity.Get()) {
            e->Destroy();
        }
    }
    _entities.clear();
}

void RoomContent::SetVisitorCount(int count) {
    // Stored before the event is raised, so a listener that reads VisitorCount gets the new value.
    _visitorCount = count;
    _visitorCountValueChanged.Raise();
}

} // namespace Game::GameWorld::Rooms::Content
