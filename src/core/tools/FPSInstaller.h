#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Tools {

// Sets the target frame rate when it is created. Designer data is set before the node is
// activated, as a scene loader does.
class FPSInstaller : public Engine::Component {
public:
    void SetCountFPS(int countFPS) { _countFPS = countFPS; }

    // Designer-set fields: _countFPS.
    static void Describe(Engine::Fields<FPSInstaller>& f);

    void Awake() override;

private:
    int _countFPS = 0;
};

} // namespace Zelt::Tools
