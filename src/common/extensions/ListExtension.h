#pragma once

#include <array>
#include <cstddef>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

// Random choice, removal and shuffles over lists and arrays. All draws come from the shared
// generator, so a seeded run replays the same choices.
namespace Zelt::Common::Extensions {

template <typename List>
concept RandomAccessList = std::ranges::random_access_range<const List> && std::ranges::sized_range<const List>;

// A uniform index in [0, count); 0 for an empty list.
template <RandomAccessList List>
int GetRandomIndex(const List& list) {
    return Engine::Random::Shared().Range(0, static_cast<int>(std::ranges::size(list)));
}

// The element at a uniform index, or a value-initialised element (nullptr, 0) for an empty list.
template <RandomAccessList List>
std::ranges::range_value_t<const List> GetRandom(const List& list) {
    if (std::ranges::empty(list)) {
        return {};
    }
    return std::ranges::begin(list)[GetRandomIndex(list)];
}

// For a list that may be missing: a null list is refused.
template <RandomAccessList List>
std::ranges::range_value_t<const List> GetRandom(const List* list) {
    if (list == nullptr) {
        throw Engine::ArgumentError("IList is null or empty");
    }
    return GetRandom(*list);
}

template <typename List>
requires requires(List& list) {
    list.pop_back();
    list.empty();
}
void RemoveLast(List& list) {
    if (list.empty()) {
        throw Engine::ArgumentError("RemoveLast needs a list with at least one element");
    }
    list.pop_back();
}

// Lists shuffle into a single cycle: the element at i is swapped only with one before it, so
// no element ever stays where it was (two elements always swap). Use an array or a span for
// a shuffle in which every order is equally likely.
template <typename T>
void Shuffle(std::vector<T>& list) {
    Engine::Random& random = Engine::Random::Shared();
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
        const int other = random.Range(0, i);
        using std::swap;
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(other)]);
    }
}

// Arrays shuffle uniformly (Fisher-Yates): every order is equally likely, the original included.
// Shuffles in place and returns the array.
template <typename T, std::size_t Extent>
std::span<T, Extent> Shuffle(std::span<T, Extent> array) {
    Engine::Random& random = Engine::Random::Shared();
    for (int n = static_cast<int>(array.size()); n >= 2; --n) {
        const int other = random.Range(0, n);
        using std::swap;
        swap(array[static_cast<std::size_t>(other)], array[static_cast<std::size_t>(n - 1)]);
    }
    return array;
}

template <typename T, std::size_t N>
std::array<T, N>& Shuffle(std::array<T, N>& array) {
    Shuffle(std::span<T, N>(array));
    return array;
}

template <typename T, std::size_t N>
auto Shuffle(T (&array)[N]) -> T (&)[N] {
    Shuffle(std::span<T, N>(array));
    return array;
}

} // namespace Zelt::Common::Extensions
