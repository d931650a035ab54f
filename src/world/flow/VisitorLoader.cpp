/*
 * Fills the world with visitors after a load: random ones on the street points, then the saved
 * ones at the checkouts and on the sales floor. The saved visitors are not restored as they were:
 * each is a new random one from _visitorCreator that receives the saved product ids. Both indoor
 * steps need the general room and move their records out of BusinessState before using them, so no
 * record is put back twice. A record that cannot be placed after that is dropped.
 */
#include "world/flow/VisitorLoader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/extensions/ListExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/Fields.h"
#include "state/BusinessState.h"
#include "state/ServicePlaceState.h"
#include "state/ServicePlaceStateCollection.h"
#include "state/ShelfStateCollection.h"
#include "state/VisitorsInsideState.h"
#include "visitors/common/Visitor.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/flow/VisitorSender.h"
#include "visitors/interactable/common/IVisitorAdditive.h"
#include "visitors/ways/SinglePointWay.h"
#include "world/flow/IGeneralRoom.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"

namespace Game::Visitors {

VisitorLoader::VisitorLoader() = default;
VisitorLoader::~VisitorLoader() = default;

void VisitorLoader::Describe(Engine::Fields<VisitorLoader>& f) {
    f.Field("_visitorCreator", &VisitorLoader::_visitorCreator);
    f.Field("_generalRoom", &VisitorLoader::_generalRoom);
    f.Field("_visitorSender", &VisitorLoader::_visitorSender);
    f.Field("_parentPoints", &VisitorLoader::_parentPoints);
    f.Field("_points", &VisitorLoader::_points);
    f.Field("_maxFlow", &VisitorLoader::_maxFlow);
}

std::string VisitorLoader::Where() const {
    return TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) + "'";
}

// Takes the share of the points rounded down, raises it to MinimumStreetVisitors and caps it at
// the number of points. With 10 points a flow of 0.57 gives 5, unless the minimum is higher. The
// cap comes last, so a street with fewer points than the minimum gets one visitor per point.
int VisitorLoader::StreetVisitorCount(double fullFlow, int points) {
    if (points <= 0) {
        return 0;
    }
    // A flow above its range, or one that is not a number at all, counts as a full street.
    const double share = std::isnan(fullFlow) ? 1.0 : std::clamp(fullFlow, 0.0, 1.0);
    const int count = static_cast<int>(std::floor(share * static_cast<double>(points)));
    return std::min(std::max(count, MinimumStreetVisitors), points);
}

// Lists the product ids of all the place's saved visitors, including those taken back before the
// refusal. A visitor with products 3 and 4 followed by one with none gives [[3, 4], []].
std::string VisitorLoader::RefusedWarning(int placeId, const Core::VisitorsInsideStateData& saved) {
    std::string list = "[";
    for (std::size_t i = 0; i < saved.Content.size(); ++i) {
        list += i == 0 ? "[" : ", [";
        const std::vector<int>& ids = saved.Content[i].productIds;
        for (std::size_t j = 0; j < ids.size(); ++j) {
            list += (j == 0 ? "" : ", ") + std::to_string(ids[j]);
        }
        list += "]";
    }
    list += "]";
    return "The service place " + std::to_string(placeId) +
           " could not take back its saved visitors; dropped from there on: " + list;
}

namespace {

// Whether the state still holds visitors saved inside the store.
bool HasSavedVisitorsInside() {
    const Core::BusinessState* business = Core::BusinessState::Instance();
    if (business == nullptr) {
        return false;
    }
    if (!business->Shelves().VisitorsInside().LoadData.Content.empty()) {
        return true;
    }
    for (const Core::ServicePlaceState& place : business->ServicePlaces()) {
        if (!place.VisitorsInside().LoadData.Content.empty()) {
            return true;
        }
    }
    return false;
}

} // namespace

void VisitorLoader::Init() {
    // Needs no room, so it comes before the check and a street without a store is filled too.
    LoadStreetVisitors();
    IGeneralRoom* room = _generalRoom.Get();
    if (room == nullptr) {
        // A street without a store has nobody inside to put back. Otherwise the saved visitors
        // stay in the state, to be written again with the next save.
        if (HasSavedVisitorsInside()) {
            Engine::Log::Error(Where() + ": _generalRoom is missing; the visitors saved inside are not put back");
        }
        return;
    }
    LoadCheckoutVisitors(*room);
    LoadShelfVisitors(*room);
}

// Returns nullptr when there is no creator or it has no visitor to give. The callers then stop
// going through their list, which drops the records that remain.
Common::Visitor* VisitorLoader::MakeVisitor(const Core::VisitorStateData& saved) {
    VisitorCreator* creator = _visitorCreator.Get();
    if (creator == nullptr) {
        return nullptr;
    }
    Common::Visitor* visitor = creator->GetRandom();
    if (visitor != nullptr) {
        visitor->Info().ProductsIds = saved.productIds;
    }
    return visitor;
}

void VisitorLoader::LoadStreetVisitors() {
    VisitorCreator* creator = _visitorCreator.Get();
    if (creator == nullptr) {
        Engine::Log::Error(Where() + ": _visitorCreator is missing; no visitor is put back");
        return;
    }
    const VisitorSender* sender = _visitorSender.Get();
    // Without a sender the flow counts as 0, which still puts the minimum number of visitors on
    // the street.
    const double fullFlow = sender != nullptr ? sender->GetFullFlow() : 0.0;
    // Reorders the list itself, so that its first entries are a random choice with no entry used
    // twice.
    Zelt::Common::Extensions::Shuffle(_points);
    const int count = StreetVisitorCount(fullFlow, static_cast<int>(_points.size()));
    for (int i = 0; i < count; ++i) {
        Ways::SinglePointWay* point = _points[static_cast<std::size_t>(i)].Get();
        if (point == nullptr) {
            Engine::Log::Error(Where() + ": _points: an entry is missing");
            // A missing entry uses up one of the count: with 5 to place and one of the first 5
            // entries missing, at most 4 visitors appear.
            continue;
        }
        if (Common::Visitor* visitor = creator->GetRandom()) {
            point->LoadVisitor(*visitor);
        }
    }
}

void VisitorLoader::LoadCheckoutVisitors(IGeneralRoom& room) {
    GameWorld::Service::ServiceGroup* checkouts = room.GetServiceGroup();
    if (checkouts == nullptr) {
        return;
    }
    for (GameWorld::Service::ServicePlace* place : *checkouts) {
        Core::ServicePlaceState* state = place->State();
        if (state == nullptr) {
            continue;
        }
        // Taken out of the state first: what the place takes back is live from then on.
        Core::VisitorsInsideStateData saved = std::move(state->VisitorsInside().LoadData);
        // Leaves the state empty whatever the move left behind, so these records cannot turn up
        // again beside the live visitors.
        state->VisitorsInside().LoadData.Content.clear();
        // The records of a closed place have already left the state, so skipping it here drops
        // them.
        if (!place->IsOpen()) {
            continue;
        }
        for (const Core::VisitorStateData& record : saved.Content) {
            Common::Visitor* visitor = MakeVisitor(record);
            if (visitor == nullptr) {
                break;
            }
            if (!place->TryLoadVisitor(*visitor)) {
                Engine::Log::Warning(RefusedWarning(place->Id(), saved));
                // The place did not take this visitor, so it is destroyed here. The break ends the
                // loading for this place only; the next one still gets its turn.
                visitor->Destroy();
                break;
            }
        }
    }
}

void VisitorLoader::LoadShelfVisitors(IGeneralRoom& room) {
    Core::BusinessState* business = Core::BusinessState::Instance();
    if (business == nullptr) {
        return;
    }
    Core::VisitorsInsideState& inside = business->Shelves().VisitorsInside();
    // Taken out before the sales floor is looked up, so without one the records are gone from the
    // state, as the error below reports.
    Core::VisitorsInsideStateData saved = std::move(inside.LoadData);
    inside.LoadData.Content.clear();
    Interactable::Common::IVisitorAdditive* content = room.GetSalesFloor();
    if (content == nullptr) {
        if (!saved.Content.empty()) {
            Engine::Log::Error(Where() + ": _generalRoom has no sales floor; its saved visitors are dropped");
        }
        return;
    }
    for (const Core::VisitorStateData& record : saved.Content) {
        Common::Visitor* visitor = MakeVisitor(record);
        if (visitor == nullptr) {
            break;
        }
        // Counts each product id, repeated ones too: ids 3, 4 and 4 make 3.
        const int carried = static_cast<int>(record.productIds.size());
        // The target number of visits is drawn anew for each visitor, and set before the sales
        // floor receives it.
        visitor->Info().RoomContentPoints.SetCountVisitsTarget(
            Engine::Random::Shared().Range(FewestVisits, MostVisits + 1), carried);
        if (!content->TryLoadVisitor(*visitor)) {
            // The first refusal ends the loading: this visitor is destroyed and the records after
            // it are dropped, with no warning logged here.
            visitor->Destroy();
            break;
        }
    }
}

} // namespace Game::Visitors
