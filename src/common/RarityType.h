/*
 * Pairs rarities with the names used in data, so that Enums::GetType turns "Epic" into Epic.
 * Matching is exact: "epic" finds no entry and gives Null, the zero value.
 */
#pragma once

#include <span>

#include "common/Enums.h"

namespace Zelt::Common {

enum class RarityType { Null, Common, Uncommon, Rare, Epic, Legendary, Mythical };

inline std::span<const EnumName<RarityType>> EnumNames(RarityType) {
    static constexpr EnumName<RarityType> names[] = {
        {RarityType::Null, "Null"},         {RarityType::Common, "Common"}, {RarityType::Uncommon, "Uncommon"},
        {RarityType::Rare, "Rare"},         {RarityType::Epic, "Epic"},     {RarityType::Legendary, "Legendary"},
        {RarityType::Mythical, "Mythical"},
    };
    return names;
}

} // namespace Zelt::Common
