#include "state/VisitorsInsideState.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace Game::Core {

VisitorsInsideState::VisitorsInsideState(const VisitorsInsideStateData& data) : LoadData(data) {}

void VisitorsInsideState::AddVisitor(Visitors::Common::Visitor& visitor) {
    _visitors.push_back(&visitor);
}

void VisitorsInsideState::RemoveVisitor(Visitors::Common::Visitor& visitor) {
    const auto position = std::find(_visitors.begin(), _visitors.end(), &visitor);
    if (position != _visitors.end()) {
        _visitors.erase(position);
    }
}

VisitorsInsideStateData VisitorsInsideState::GetStateData() const {
    VisitorsInsideStateData data;
    data.Content.reserve(LoadData.Content.size() + _visitors.size());
    data.Content = LoadData.Content;
    if (_visitors.empty()) {
        return data;
    }
    if (_productIdsReader == nullptr) {
        throw Engine::InvalidOperationError(
            "The visitors inside cannot be saved: no reader of their products is set");
    }
    for (const Visitors::Common::Visitor* visitor : _visitors) {
        const std::span<const int> productIds = _productIdsReader(*visitor);
        data.Content.push_back(VisitorStateData{std::vector<int>(productIds.begin(), productIds.end())});
    }
    return data;
}

} // namespace Game::Core
