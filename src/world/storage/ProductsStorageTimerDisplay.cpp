#include "world/storage/ProductsStorageTimerDisplay.h"

#include "engine/serialization/Fields.h"
#include "time/timer/ProgressTimer.h"
#include "ui/progressbars/ProgressBar.h"
#include "world/storage/ProductsStorage.h"

namespace Game::GameWorld {

void ProductsStorageTimerDisplay::Describe(Engine::Fields<ProductsStorageTimerDisplay>& f) {
    f.Field("_productsStorage", &ProductsStorageTimerDisplay::_productsStorage);
    f.Field("_progressBar", &ProductsStorageTimerDisplay::_progressBar);
}

void ProductsStorageTimerDisplay::LateUpdate() {
    const ProductsStorage* rack = _productsStorage.Get();
    Zelt::UI::ProgressBars::ProgressBar* bar = _progressBar.Get();
    if (rack == nullptr || bar == nullptr || rack->Timer() == nullptr) {
        return;
    }
    const Zelt::Time::Timer::ProgressTimer& timer = *rack->Timer();
    // The timer's progress is the share still to run: the bar shows the share done.
    bar->SetValue(timer.IsActive() ? static_cast<float>(1.0 - timer.GetProgress()) : 0.0f);
}

} // namespace Game::GameWorld
