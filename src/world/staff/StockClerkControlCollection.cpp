/*
 * Turns the stock clerk states into controls in three passes: check, make, build. The check pass
 * looks up a rack by the clerk's id and shelves by its product's id, and collects the states that
 * get a control. The make pass instantiates the template for each collected state, binds it to
 * state and rack, and hands it its shelves; the last pass starts them. The list of controls is the
 * shared state: Init fills it, and Destroy takes the controls down and empties it.
 */
#include "world/staff/StockClerkControlCollection.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/Template.h"
#include "state/BusinessState.h"
#include "state/ShelfState.h"
#include "state/StockClerkStateCollection.h"
#include "world/WorldDataError.h"
#include "world/shelves/ProductsShelf.h"
#include "world/shelves/TotalShelves.h"
#include "world/staff/StockClerkControl.h"
#include "world/staff/StockClerkProductsLoader.h"
#include "world/staff/StockClerkProductsUnloader.h"
#include "world/staff/StockClerksCreator.h"
#include "world/storage/ProductsStorage.h"
#include "world/storage/ProductsStorageCollection.h"

namespace Game::GameWorld::Clerks {

namespace {

// Reads the state of each shelf it passes, so the shelves have to be bound before Init runs. An
// empty collection gives false.
bool HasShelfOf(const TotalShelves& shelves, int productId) {
    for (const auto& shelf : shelves) {
        if (shelf->State().Product().Id() == productId) {
            return true;
        }
    }
    return false;
}

} // namespace

StockClerkControlCollection::StockClerkControlCollection() = default;
StockClerkControlCollection::~StockClerkControlCollection() = default;

void StockClerkControlCollection::Describe(Engine::Fields<StockClerkControlCollection>& f) {
    f.Field("_storageCollection", &StockClerkControlCollection::_storageCollection);
    f.Field("_shelfCollection", &StockClerkControlCollection::_shelfCollection);
    f.Field("_stockClerkControlTemplate", &StockClerkControlCollection::_stockClerkControlTemplate);
    f.Field("_parent", &StockClerkControlCollection::_parent);
}

void StockClerkControlCollection::Init() { Init(Core::BusinessState::Instance()->StockClerks()); }

// Rethrows a load failure as a WorldDataError, so that the message names this node and the field
// as well as the cause.
std::shared_ptr<const Engine::Template> StockClerkControlCollection::LoadControlTemplate() const {
    std::shared_ptr<const Engine::Template> source;
    try {
        source = Engine::Template::Load(_stockClerkControlTemplate);
    } catch (const std::exception& error) {
        throw WorldDataError(*this, "_stockClerkControlTemplate",
                             "the template \"" + _stockClerkControlTemplate + "\" cannot be loaded: " + error.what());
    }
    return source;
}

void StockClerkControlCollection::Init(Core::StockClerkStateCollection& states) {
    // Clears the controls of an earlier Init, so a second call doesn't double them. As this comes
    // before the checks, an Init that throws in them leaves the collection empty.
    Destroy();
    const ProductsStorageCollection* racks = _storageCollection.Get();
    const TotalShelves* shelves = _shelfCollection.Get();
    if (racks == nullptr) {
        throw WorldDataError(*this, "_storageCollection", "no storage rack collection is given");
    }
    if (shelves == nullptr) {
        throw WorldDataError(*this, "_shelfCollection", "no shelf collection is given");
    }
    // Which clerks work here, checked before anything is made.
    std::vector<Core::StockClerkState*> working;
    for (Core::StockClerkState& state : states) {
        const int productId = state.ProductState().Id();
        const ProductsStorage* rack = racks->GetProductStorage(state.Id());
        const bool hasShelf = HasShelfOf(*shelves, productId);
        // With neither rack nor shelf, an unhired clerk 7 is skipped, while a hired one goes on
        // and throws for the missing rack. A rack without a shelf throws even for an unhired
        // clerk.
        if (rack == nullptr && !hasShelf && !state.IsHire()) {
            continue;
        }
        const std::string clerk = "stock clerk " + std::to_string(state.Id());
        if (rack == nullptr) {
            throw WorldDataError(*this, "_storageCollection",
                                 "no storage rack has the id " + std::to_string(state.Id()) + " of " + clerk);
        }
        if (!hasShelf) {
            throw WorldDataError(*this, "_shelfCollection",
                                 "no shelf holds the product " + std::to_string(productId) + " of " + clerk);
        }
        if (rack->StaffLoadPoint() == nullptr) {
            throw WorldDataError(*rack, "_staffLoadPoint", "the rack of " + clerk + " has no staff load point");
        }
        // Every shelf of the product is checked, not just the first, because all of them are
        // handed to the control below and the clerk may be sent to any.
        for (const auto& shelf : *shelves) {
            if (shelf->State().Product().Id() == productId && shelf->StaffUnloadPoint() == nullptr) {
                throw WorldDataError(*shelf, "_staffUnloadPoint", "a shelf of " + clerk + " has no staff unload point");
            }
        }
        working.push_back(&state);
    }
    // Returning here means a scene without clerks needs neither a creator nor a control template.
    if (working.empty()) {
        return;
    }
    StockClerksCreator* creator = StockClerksCreator::Instance();
    if (creator == nullptr) {
        throw WorldDataError(*this, "_stockClerkControlTemplate",
                             "the scene has no StockClerksCreator to place the clerks");
    }
    // Loading the figure templates now brings their faults out before the first control exists.
    if (!creator->IsInit()) {
        creator->Init();
    }
    const std::shared_ptr<const Engine::Template> source = LoadControlTemplate();
    Engine::Node& parent = _parent.Get() != nullptr ? *_parent.Get() : GetNode();
    for (Core::StockClerkState* state : working) {
        // Made inactive, so that a template of something else never wakes up in the store.
        Engine::Node& node = source->InstantiateInactive(*parent.GetScene(), &parent);
        auto* control = node.GetComponent<StockClerkControl>();
        if (control == nullptr || control->Loader() == nullptr || control->Unloader() == nullptr) {
            // This node is not in the list yet, so it is destroyed by itself; Destroy then removes
            // the controls that are listed.
            Engine::Destroy(node);
            Destroy();
            throw WorldDataError(*this, "_stockClerkControlTemplate",
                                 "the template \"" + _stockClerkControlTemplate +
                                     "\" has no StockClerkControl with its loader and unloader on its root");
        }
        std::string name = "[";
        name.append(std::to_string(state->Id())).append("]").append(ControlName);
        node.SetName(std::move(name));
        node.SetActive(true);
        // The rack can't be null here: the check pass threw for each collected state without one.
        control->Init(*state, *racks->GetProductStorage(state->Id()));
        for (const auto& shelf : *shelves) {
            if (shelf->State().Product().Id() == state->ProductState().Id()) {
                control->AddShelf(*shelf);
            }
        }
        _stockClerkControls.emplace_back(control);
    }
    // Built once every control is there, so that a bad template leaves no clerk walking.
    for (const auto& control : _stockClerkControls) {
        control->Build();
    }
}

void StockClerkControlCollection::Destroy() {
    for (const auto& control : _stockClerkControls) {
        // The list holds weak references, so a control that went away with its node is passed
        // over.
        if (StockClerkControl* c = control.Get()) {
            // Called first, so the control drops its subscriptions now, without depending on when
            // the engine runs OnDestroy.
            c->Destroy();
            Engine::Destroy(c->GetNode());
        }
    }
    _stockClerkControls.clear();
}

} // namespace Game::GameWorld::Clerks
