#pragma once

#include <span>

#include "common/Enums.h"

namespace Game::Monetisation {

// What a reward pays out. The numbers are part of the design data and must not change.
enum class RewardType : int {
    Null = 0,
    // Money; the amount is added as it is.
    SoftCurrency = 1,
    // Gems; the amount is truncated to a whole number.
    HardCurrency = 2,
    // Removes advertising; the amount is ignored.
    DisablingAds = 3,
    // Ad coupons; the amount is truncated to a whole number.
    AdsCoupons = 4,
};

inline std::span<const Zelt::Common::EnumName<RewardType>> EnumNames(RewardType) {
    static constexpr Zelt::Common::EnumName<RewardType> names[] = {
        {RewardType::Null, "Null"},
        {RewardType::SoftCurrency, "SoftCurrency"},
        {RewardType::HardCurrency, "HardCurrency"},
        {RewardType::DisablingAds, "DisablingAds"},
        {RewardType::AdsCoupons, "AdsCoupons"},
    };
    return names;
}

} // namespace Game::Monetisation
