#pragma once

#include <cstdint>

#include "state/data/GameInfoStateData.h"

namespace Game::Core {

// The bonuses that would pay the player for time away: a multiplier and a number of hours, each
// a base plus what was earned (saved) plus what was given for this run only (not saved).
// Nothing pays offline earnings yet; this only keeps the numbers.
class OfflineEarnings {
public:
    // Negative or non-finite bonuses load as 0 with a warning.
    explicit OfflineEarnings(const OfflineEarningsStateData& data);

    bool IsReceived() const { return _isReceived; }
    void Receive() { _isReceived = true; }

    float Multiplier() const { return _bonusMultiplier + _baseMultiplier + _tempBonusMultiplier; }
    float TimeHours() const {
        return static_cast<float>(static_cast<std::int64_t>(_bonusTimeHours) + _baseTimeHours) + _tempBonusTimeHours;
    }

    void AddMultiplier(float value) { _bonusMultiplier += value; }
    // Wraps rather than overflows.
    void AddTimeHours(int value) {
        _bonusTimeHours = static_cast<int>(static_cast<unsigned>(_bonusTimeHours) + static_cast<unsigned>(value));
    }
    void AddTempMultiplier(float value) { _tempBonusMultiplier += value; }
    void AddTempTimeHours(float value) { _tempBonusTimeHours += value; }

    // The earned bonuses only, without the bases.
    OfflineEarningsStateData GetStateData() const {
        return OfflineEarningsStateData{_bonusMultiplier, _bonusTimeHours};
    }

private:
    static constexpr float _baseMultiplier = 0.5f;
    static constexpr int _baseTimeHours = 1;

    bool _isReceived = false;
    float _bonusMultiplier;
    int _bonusTimeHours;
    float _tempBonusMultiplier = 0.0f;
    float _tempBonusTimeHours = 0.0f;
};

} // namespace Game::Core
