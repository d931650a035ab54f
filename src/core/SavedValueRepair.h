#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Game::Core {

// Brings a saved value back into its range while the live state is built from the record, so that
// a damaged or hand-edited save cannot put the game into a state it could never reach (negative
// money, a level above the maximum) and the next save writes the clean value. Every value it
// changes and every record it drops logs one warning naming the field by its path in the record,
// for example "World.Business.Shelves[3].ProductsCount".
class SavedValueRepair {
public:
    SavedValueRepair() = delete;

    // "World.Business.Shelves" and 3 give "World.Business.Shelves[3]".
    static std::string Item(std::string_view list, std::size_t index);
    // "World.Business.Shelves[3]" and "ProductsCount" give "World.Business.Shelves[3].ProductsCount".
    static std::string Field(std::string_view record, std::string_view field);

    static int Within(int value, int minimum, int maximum, std::string_view field);
    static std::int64_t AtLeast(std::int64_t value, std::int64_t minimum, std::string_view field);
    // A finite number in [minimum, maximum]; a value that is no number at all (NaN, infinite)
    // gives the minimum, since nothing it says can be trusted.
    static double Within(double value, double minimum, double maximum, std::string_view field);
    // An amount of money: finite and not negative.
    static double Amount(double value, std::string_view field);

    // The saved value is kept out of the game entirely (an id that names nothing, a language the
    // game does not have); `replacement` says what stands in its place.
    static void Replaced(std::string_view field, std::string_view saved, std::string_view replacement);

    // The position of the record each id takes: the first record with that id. Records whose id
    // `isKnown` refuses, and later records repeating an id, are dropped with a warning each.
    template <typename Record, typename IsKnown>
    static std::map<int, std::size_t> FirstOfEachId(std::span<const Record> records, IsKnown isKnown,
                                                    std::string_view list) {
        std::map<int, std::size_t> first;
        for (std::size_t index = 0; index < records.size(); ++index) {
            const int id = records[index].Id;
            if (!isKnown(id)) {
                DroppedUnknown(list, index, id);
                continue;
            }
            const auto [position, added] = first.emplace(id, index);
            if (!added) {
                DroppedRepeated(list, index, id, position->second);
            }
        }
        return first;
    }

    // The record `first` gives for the id, or nullptr.
    template <typename Record>
    static const Record* Find(const std::map<int, std::size_t>& first, std::span<const Record> records, int id) {
        const auto position = first.find(id);
        return position == first.end() ? nullptr : &records[position->second];
    }

private:
    static void DroppedUnknown(std::string_view list, std::size_t index, int id);
    static void DroppedRepeated(std::string_view list, std::size_t index, int id, std::size_t firstIndex);
};

} // namespace Game::Core
