#pragma once

#include "engine/serialization/Forward.h"
#include "visitors/ways/NextWayData.h"
#include "visitors/ways/StandartWay.h"
#include "visitors/ways/WayType.h"

namespace Game::Ways {

// A way that hands its visitors to a next way at its end, joining it at the next way's point;
// without a next way it raises VisitorLeft like a standard way.
class AdvancedWay : public StandartWay {
public:
    // Designer-set fields: _points, _wayType, _nextWayData.
    static void Describe(Engine::Fields<AdvancedWay>& f);

    Ways::WayType WayType() const { return _wayType; }
    const NextWayData& GetNextWayData() const { return _nextWayData; }

protected:
    void OnVisitorFreed(Visitors::Common::Visitor& visitor) override;

private:
    Ways::WayType _wayType = Ways::WayType::Null;
    NextWayData _nextWayData;
};

} // namespace Game::Ways
