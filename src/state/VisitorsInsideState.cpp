/*
 * Keeps the visitors of one place in two forms: saved ones waiting in LoadData and live ones as
 * pointers. CleanData runs on the saved data before it is handed to the constructor. GetStateData
 * joins both forms, so a save made before the loader has put the visitors back loses none of them.
 */
#include "state/VisitorsInsideState.h"

#include <algorithm>
#include <string>

#include "core/SavedValueRepair.h"
#include "engine/core/Errors.h"
#include "state/ProductStateCollection.h"

namespace Game::Core {

VisitorsInsideState::VisitorsInsideState(const VisitorsInsideStateData& data) : LoadData(data) {}

VisitorsInsideStateData VisitorsInsideState::CleanData(const VisitorsInsideStateData& data,
                                                       const ProductStateCollection& products, std::string_view path) {
    VisitorsInsideStateData clean;
    clean.Content.reserve(data.Content.size());
    for (std::size_t visitor = 0; visitor < data.Content.size(); ++visitor) {
        const std::vector<int>& productIds = data.Content[visitor].productIds;
        // A visitor stays even when none of its products is left, so nobody vanishes from the
        // store for a bad id.
        VisitorStateData& kept = clean.Content.emplace_back();
        kept.productIds.reserve(productIds.size());
        for (std::size_t index = 0; index < productIds.size(); ++index) {
            if (products.GetItem(productIds[index]) != nullptr) {
                kept.productIds.push_back(productIds[index]);
                continue;
            }
            // Both positions are those in the saved list, not in the cleaned one, so the warning
            // points at the entry as it was saved.
            SavedValueRepair::Replaced(
                SavedValueRepair::Item(SavedValueRepair::Field(SavedValueRepair::Item(path, visitor), "productIds"),
                                       index),
                std::to_string(productIds[index]), "left out");
        }
    }
    return clean;
}

// A visitor added twice is listed, counted and saved twice, and needs two removals.
void VisitorsInsideState::AddVisitor(Visitors::Common::Visitor& visitor) { _visitors.push_back(&visitor); }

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
    // Checked only when there are live visitors, so saving an empty store works before a reader is
    // installed.
    if (_productIdsReader == nullptr) {
        throw Engine::InvalidOperationError("The visitors inside cannot be saved: no reader of their products is set");
    }
    for (const Visitors::Common::Visitor* visitor : _visitors) {
        const std::span<const int> productIds = _productIdsReader(*visitor);
        data.Content.push_back(VisitorStateData{std::vector<int>(productIds.begin(), productIds.end())});
    }
    return data;
}

} // namespace Game::Core
