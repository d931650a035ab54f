#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::ProgressBars {
class ProgressBar;
}

namespace Game::GameWorld {

class ProductsStorage;

// The bar over a rack that fills while the next product is on its way, and is empty while none is.
class ProductsStorageTimerDisplay : public Engine::Component {
public:
    // Designer-set fields: _productsStorage, _progressBar.
    static void Describe(Engine::Fields<ProductsStorageTimerDisplay>& f);

    void LateUpdate() override;

private:
    Engine::WeakRef<ProductsStorage> _productsStorage;
    Engine::WeakRef<Zelt::UI::ProgressBars::ProgressBar> _progressBar;
};

} // namespace Game::GameWorld
