#pragma once

#include "engine/core/Event.h"
#include "state/data/GameInfoStateData.h"

namespace Game::Core {

// Whether the tutorial is done. It is completed once and stays completed.
class TutorialInfo {
public:
    explicit TutorialInfo(const TutorialInfoStateData& data) : _isTutorialCompleted(data.IsTutorialCompleted) {}
    TutorialInfo(const TutorialInfo&) = delete;
    TutorialInfo& operator=(const TutorialInfo&) = delete;

    Engine::EventSource<>& Completed() { return _completed; }
    bool IsTutorialCompleted() const { return _isTutorialCompleted; }

    // Marks the tutorial complete and raises Completed, the first time only.
    void SetComplete();

    TutorialInfoStateData GetStateData() const { return TutorialInfoStateData{_isTutorialCompleted}; }

private:
    bool _isTutorialCompleted;
    Engine::Event<> _completed;
};

} // namespace Game::Core
