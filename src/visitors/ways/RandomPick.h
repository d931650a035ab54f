#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/extensions/ListExtension.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

namespace Game::Ways {

// A uniformly random entry of a designer-set list of references, with its index. An empty list
// or a missing entry is a mistake in the scene: it is logged, naming the component and the
// field, and nothing is picked.
template <typename T>
T* PickRandom(const std::vector<Engine::WeakRef<T>>& list, const Engine::Component& owner, std::string_view field,
              int* pickedIndex = nullptr) {
    if (list.empty()) {
        Engine::Log::Error(owner.TypeInfo().Name + " on '" + owner.GetNode().Name() + "': " + std::string(field) +
                           ": IList is null or empty");
        return nullptr;
    }
    const int index = Zelt::Common::Extensions::GetRandomIndex(list);
    T* picked = list[static_cast<std::size_t>(index)].Get();
    if (picked == nullptr) {
        Engine::Log::Error(owner.TypeInfo().Name + " on '" + owner.GetNode().Name() + "': " + std::string(field) + "[" +
                           std::to_string(index) + "] is missing");
    }
    if (pickedIndex != nullptr) {
        *pickedIndex = index;
    }
    return picked;
}

} // namespace Game::Ways
