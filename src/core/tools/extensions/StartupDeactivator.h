#pragma once

#include "engine/scene/Component.h"

namespace Zelt::Tools::Extensions {

// Deactivates its own node when it is created: for objects that are authored active but
// must start hidden.
class StartupDeactivator : public Engine::Component {
public:
    void Awake() override;
};

} // namespace Zelt::Tools::Extensions
