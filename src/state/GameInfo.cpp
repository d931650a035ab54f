/*
 * Builds the live game state from a saved record, hands out fresh records of it and takes it down
 * again. Both Init overloads end in InitData, and _isLoaded is set only after that has succeeded.
 * Release serves a failed build, OnDestroy and the destructor alike, so it must cope with a tree
 * that is partly built or already gone.
 */
#include "state/GameInfo.h"

#include <climits>

#include "core/SavedValueRepair.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "monetisation/Purchases.h"
#include "settings/GameSettings.h"
#include "state/configs/DesignData.h"

namespace Game::Core {

GameInfo::GameInfo() = default;

GameInfo::~GameInfo() { Release(); }

void GameInfo::Init(const GameInfoStateData& data) {
    if (_isLoaded) {
        Engine::Log::Warning("[GameInfo] The game state is already loaded; a second Init is ignored");
        return;
    }
    // Read first: broken design data must stop the start before anything else is touched.
    Init(data, DesignData::Load());
}

void GameInfo::Init(const GameInfoStateData& data, const DesignData& design) {
    // Checked again because this overload can also be called directly.
    if (_isLoaded) {
        Engine::Log::Warning("[GameInfo] The game state is already loaded; a second Init is ignored");
        return;
    }
    try {
        InitData(data, design);
    } catch (...) {
        // A half-built tree would leave singletons pointing into it.
        Release();
        throw;
    }
    // Set before the event, so that a listener to Loaded can already call GetStateData.
    _isLoaded = true;
    _loaded.Raise();
}

void GameInfo::InitData(const GameInfoStateData& data, const DesignData& design) {
    // Only finds the component; its values are loaded after the system information has been built.
    _settings = &FindSettings();
    _systemInfo = std::make_unique<Core::SystemInfo>(data.SystemInfo);
    _settings->Init(data.Settings);
    _tutorialInfo = std::make_unique<Core::TutorialInfo>(data.TutorialInfo);
    _world = std::make_unique<WorldState>(design, data.World);
    _offlineEarnings = std::make_unique<Core::OfflineEarnings>(data.OfflineEarnings);
    _purchases = std::make_unique<Monetisation::Purchases>(CleanPurchases(data.Purchases));
}

PurchasesStateData GameInfo::CleanPurchases(const PurchasesStateData& data) {
    // The purchases are built outside the game state; their counters are brought into range here,
    // on their way in. The bonus timer's dates are the timer's own to judge.
    PurchasesStateData clean = data;
    // A saved counter of -3 becomes 0, while one already in range is kept.
    clean.PurchaseCounterValue =
        SavedValueRepair::Within(clean.PurchaseCounterValue, 0, INT_MAX, "Purchases.PurchaseCounterValue");
    clean.DisabledAds.AdsCouponsCount = SavedValueRepair::Within(clean.DisabledAds.AdsCouponsCount, 0, INT_MAX,
                                                                 "Purchases.DisabledAds.AdsCouponsCount");
    return clean;
}

Zelt::Settings::GameSettings& GameInfo::FindSettings() {
    // An existing instance is preferred, so a second settings component is not added beside it.
    if (Zelt::Settings::GameSettings* settings = Zelt::Settings::GameSettings::Instance()) {
        return *settings;
    }
    return GetNode().AddComponent<Zelt::Settings::GameSettings>();
}

GameInfoStateData GameInfo::GetStateData() {
    if (!_isLoaded) {
        throw Engine::InvalidOperationError("The game state is not loaded");
    }
    GameInfoStateData data;
    data.IsNew = false;
    data.SystemInfo = _systemInfo->GetStateData();
    // The settings are held weakly and may be gone before this tree; the record then carries
    // default settings.
    data.Settings = _settings ? _settings->GetData() : GameSettingsData{};
    data.TutorialInfo = _tutorialInfo->GetStateData();
    data.World = _world->GetStateData();
    data.OfflineEarnings = _offlineEarnings->GetStateData();
    data.Purchases = _purchases->GetStateData();
    return data;
}

void GameInfo::OnDestroy() { Release(); }

void GameInfo::Release() {
    // Cleared first, so that a GetStateData call made during the teardown throws instead of
    // reaching through an emptied pointer.
    _isLoaded = false;
    _purchases.reset();
    _offlineEarnings.reset();
    _world.reset();
    _tutorialInfo.reset();
    _systemInfo.reset();
    // Drops only the weak reference; the settings component itself lives on.
    _settings.Reset();
}

} // namespace Game::Core
