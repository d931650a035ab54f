#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/timer/TemporaryTimerDisplay.h"

namespace Game::GameWorld {

class ProductsStorage;

// The bar over a rack that shows the share still to run while the next product is on its way,
// and is hidden while none is (shown all the time with _isActiveWait), as the checkout's bar.
class ProductsStorageTimerDisplay : public Zelt::Time::Timer::UI::TemporaryTimerDisplay {
public:
    // Designer-set fields: _progressBar, _isActiveWait, _productsStorage.
    static void Describe(Engine::Fields<ProductsStorageTimerDisplay>& f);

protected:
    Zelt::Time::Timer::ITemporary* _temporary() const override;

private:
    Engine::WeakRef<ProductsStorage> _productsStorage;
};

} // namespace Game::GameWorld
