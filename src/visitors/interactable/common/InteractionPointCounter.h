#pragma once

#include <concepts>
#include <ranges>
#include <vector>

#include "common/IOpenable.h"
#include "common/values/IValue.h"
#include "engine/core/Event.h"

namespace Game::Interactable::Common {

// The number of open points of a place. Points in this game only ever open, so only those
// still closed when the counter is made are watched; a point that was open already and closes
// later goes unnoticed. The points must outlive the counter.
class InteractionPointCounter : public Zelt::Common::Values::IValue<int> {
public:
    explicit InteractionPointCounter(std::vector<Zelt::Common::IOpenable*> collection);
    // Any range of point pointers (std::vector<WaitPoint*>, ...).
    template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_value_t<R>,
                                 Zelt::Common::IOpenable*> explicit InteractionPointCounter(const R& points)
        : InteractionPointCounter(
              std::vector<Zelt::Common::IOpenable*>(std::ranges::begin(points), std::ranges::end(points))) {}
    ~InteractionPointCounter() override;
    InteractionPointCounter(const InteractionPointCounter&) = delete;
    InteractionPointCounter& operator=(const InteractionPointCounter&) = delete;

    // Raised after every recount with the count, whether it changed or not.
    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    // Stores the value as it is and raises ValueChanged.
    void SetValue(int value);

private:
    void PointOnOpenChanged(bool isOpen);
    void Recalculate();

    std::vector<Zelt::Common::IOpenable*> _collection;
    std::vector<Zelt::Common::IOpenable*> _watched;
    int _value = 0;
    Engine::Event<int> _valueChanged;
};

} // namespace Game::Interactable::Common
