#pragma once

#include <concepts>
#include <ranges>
#include <vector>

#include "common/IOpenable.h"
#include "common/values/IValue.h"
#include "engine/core/Event.h"
#include "visitors/interactable/common/IInteractionPlace.h"

namespace Game::Interactable::Common {

// Something a room offers visitors: open or not, with the interaction place where they stand.
template <typename E>
concept PlaceEntityPointer = std::convertible_to<E, Zelt::Common::IOpenable*> && requires(E entity) {
    { entity->GetInteractionPlace() } -> std::convertible_to<const IInteractionPlace*>;
};

// The number of visitor places that are open in a room: the place counts of the open
// entities' interaction places, plus an additional number (a waiting area's places). It
// recounts whenever an entity opens or closes and raises ValueChanged after every recount.
// The entities must outlive the counter or its Destroy.
class InteractionPlaceCounter : public Zelt::Common::Values::IValue<int> {
public:
    struct Entry {
        Zelt::Common::IOpenable* Entity = nullptr;
        const IInteractionPlace* Place = nullptr;
    };

    explicit InteractionPlaceCounter(std::vector<Entry> collection);
    // Any range of entity pointers with GetInteractionPlace() (the room content entities).
    template <std::ranges::input_range R>
    requires PlaceEntityPointer<std::ranges::range_value_t<R>>
    explicit InteractionPlaceCounter(const R& entities) : InteractionPlaceCounter(EntriesOf(entities)) {}
    ~InteractionPlaceCounter() override;
    InteractionPlaceCounter(const InteractionPlaceCounter&) = delete;
    InteractionPlaceCounter& operator=(const InteractionPlaceCounter&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    int AdditionalPlaceCount() const { return _additionalPlaceCount; }

    // Stores the additional places and recounts.
    void SetAdditionalPlaceCount(int count);
    // Stops watching the entities and forgets them. A second call does nothing.
    void Destroy();

private:
    template <typename R>
    static std::vector<Entry> EntriesOf(const R& entities) {
        std::vector<Entry> entries;
        for (const auto& entity : entities) {
            if (entity != nullptr) {
                entries.push_back({entity, entity->GetInteractionPlace()});
            }
        }
        return entries;
    }

    void EntityOnOpenChanged(bool isOpen);
    void Recalculate();

    std::vector<Entry> _collection;
    int _value = 0;
    int _additionalPlaceCount = 0;
    Engine::Event<int> _valueChanged;
};

} // namespace Game::Interactable::Common
