#pragma once

#include <string>

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Components {

// A button that opens a web page (the privacy policy, the studio's site) with the platform's
// link opener, then raises Opened. An address the opener refuses (only http and https open)
// is logged there and raises nothing.
class UrlOpener : public Engine::Component {
public:
    Engine::EventSource<>& Opened() { return _opened; }
    const std::string& Url() const { return _url; }

    // Designer-set fields: _button, _url.
    static void Describe(Engine::Fields<UrlOpener>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    void ButtonOnClicked();

    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Button> _subscribed;
    std::string _url;
    Engine::Event<> _opened;
};

} // namespace Zelt::UI::Components
