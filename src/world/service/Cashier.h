#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

// A cashier standing at a checkout counter. The figure has no behaviour of its own: the counter
// serves because its cashier control keeps it selected.
class Cashier : public Engine::Component {
public:
    // Designer-set fields: none.
    static void Describe(Engine::Fields<Cashier>& f);
};
