#pragma once

#include "common/occupied/IOccupied.h"
#include "visitors/interactable/common/IVisitorAdditive.h"

namespace Game::Interactable::Common {

// A place with a number of visitor places that can be opened (bought) and occupied.
class IInteractionPlace : public virtual IVisitorAdditive, public virtual Zelt::Common::Occupied::IOccupied {
public:
    virtual int PlaceCount() const = 0;
};

} // namespace Game::Interactable::Common
