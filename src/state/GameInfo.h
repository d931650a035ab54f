#pragma once

#include <memory>

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "state/OfflineEarnings.h"
#include "state/SystemInfo.h"
#include "state/TutorialInfo.h"
#include "state/WorldState.h"
#include "state/data/GameInfoStateData.h"

namespace Zelt::Settings {
class GameSettings;
}

namespace Game::Monetisation {
class Purchases;
}

namespace Game::Core {

// The root of the live game state. Init builds the whole tree from a saved record, once per run;
// GetStateData writes a fresh record of it.
//
// The component owns the tree. It is taken down when the component is destroyed (at OnDestroy,
// when WeakRefs to it read empty), so whoever subscribes to something inside the tree holds the
// GameInfo through a WeakRef and leaves the tree's events alone once that reads empty.
//
// The settings are the scene's GameSettings component; without one, Init adds one to this node.
class GameInfo : public Zelt::Common::SingletonBehaviour<GameInfo> {
public:
    GameInfo();
    ~GameInfo() override;
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    // Builds the tree in this order: settings, system information, the settings' values, the
    // tutorial flag, the world (currencies, then the store from the design data), the offline
    // bonuses, the purchases; then IsLoaded is set and Loaded raised. Ignored once loaded.
    // The design data are read here: a fault in them throws DesignDataError (naming the file and
    // the field) and leaves nothing built.
    void Init(const GameInfoStateData& data);
    // The same with design data already in memory (tests, tools); nothing is read from the disk.
    void Init(const GameInfoStateData& data, const DesignData& design);
    bool IsLoaded() const { return _isLoaded; }

    // Raised once, by the Init that builds the tree.
    Engine::EventSource<>& Loaded() { return _loaded; }
    // Raised when the tree is replaced; this game never replaces it.
    Engine::EventSource<>& Changed() { return _changed; }

    // A fresh record of the whole live state, stamped with the current time. Also counts the play
    // time up to now. Only once loaded (InvalidOperationError otherwise).
    GameInfoStateData GetStateData();

    // The parts of the tree; only once loaded.
    Core::SystemInfo& SystemInfo() { return *_systemInfo; }
    Zelt::Settings::GameSettings& Settings() { return *_settings; }
    Core::TutorialInfo& TutorialInfo() { return *_tutorialInfo; }
    WorldState& World() { return *_world; }
    Core::OfflineEarnings& OfflineEarnings() { return *_offlineEarnings; }
    Monetisation::Purchases& Purchases() { return *_purchases; }

    void OnDestroy() override;

private:
    void InitData(const GameInfoStateData& data, const DesignData& design);
    Zelt::Settings::GameSettings& FindSettings();
    static PurchasesStateData CleanPurchases(const PurchasesStateData& data);
    // Takes the tree down, the last built first.
    void Release();

    bool _isLoaded = false;
    Engine::WeakRef<Zelt::Settings::GameSettings> _settings;
    std::unique_ptr<Core::SystemInfo> _systemInfo;
    std::unique_ptr<Core::TutorialInfo> _tutorialInfo;
    std::unique_ptr<WorldState> _world;
    std::unique_ptr<Core::OfflineEarnings> _offlineEarnings;
    std::unique_ptr<Monetisation::Purchases> _purchases;
    Engine::Event<> _loaded;
    Engine::Event<> _changed;
};

} // namespace Game::Core
