#pragma once

#include <cstddef>

namespace Engine::Detail {

// Calls `visit` on each element of a vector of owning pointers while callbacks may add to it
// or take out of it. Additions are visited too; when an element is taken out, the walk starts
// again from the front, so nothing is skipped. `visit` must therefore do nothing for an
// element it has already handled. Engine internal.
template <typename Owners, typename Visit>
void ForEachRobustly(Owners& owners, Visit&& visit) {
    for (std::size_t i = 0; i < owners.size();) {
        const std::size_t before = owners.size();
        visit(*owners[i]);
        i = owners.size() < before ? 0 : i + 1;
    }
}

} // namespace Engine::Detail
