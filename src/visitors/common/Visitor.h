#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "visitors/common/GenderType.h"
#include "visitors/common/VisitorInfo.h"

namespace Game::Visitors::Common {

class VisitorMovement;

// A shopper: the root component of each visitor template. Visitors come from the object pool
// and go back to it through Destroy.
class Visitor : public Engine::Component {
public:
    // Tells the saved state how to read what a visitor carries: every visitor that could be
    // saved has been made first, so the reader is always there when one is.
    Visitor();

    int Id() const { return _id; }
    Common::GenderType GenderType() const { return _genderType; }
    VisitorMovement* Movement() const { return _movement; }
    VisitorInfo& Info() { return _info; }
    const VisitorInfo& Info() const { return _info; }

    // Designer-set fields: _id, _genderType, _movement.
    static void Describe(Engine::Fields<Visitor>& f);

    // Stops the movement without running its callback, clears the info and returns the visitor
    // to the pool that made it (a visitor that no pool made is destroyed).
    void Destroy();

private:
    int _id = 0;
    Common::GenderType _genderType = Common::GenderType::Null;
    VisitorMovement* _movement = nullptr;
    VisitorInfo _info;
};

} // namespace Game::Visitors::Common
