#pragma once

#include <string>

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// Shows the state as the colour gradient preset of a text.
class GradientToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _onGradient, _offGradient. The text is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<GradientToggle>& f);

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    std::string _onGradient;
    std::string _offGradient;
    Engine::WeakRef<Engine::Text> _text;
};

} // namespace Zelt::UI::Toggles
