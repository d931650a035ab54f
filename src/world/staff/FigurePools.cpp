/*
 * Holds one object pool per figure template and hands out figures from a pool picked at random.
 * Load must succeed before Take, because the random pick needs at least one pool. Clear drops the
 * pools again.
 */
#include "world/staff/FigurePools.h"

#include <exception>
#include <utility>

#include "common/extensions/ListExtension.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Template.h"
#include "world/WorldDataError.h"

namespace Game::GameWorld {

// Defined here, where ObjectPool is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete a pool.
FigurePools::FigurePools() = default;
FigurePools::~FigurePools() = default;

void FigurePools::Clear() { _pools.clear(); }

void FigurePools::Load(const Engine::Component& owner, const char* field, const std::vector<std::string>& templates,
                       Engine::Node& holder, bool (*hasRole)(const Engine::Node& figure)) {
    _pools.clear();
    if (templates.empty()) {
        throw WorldDataError(owner, field, "no template is given");
    }
    // New pools gather in a local list and reach _pools only when every template has passed. A
    // throw halfway therefore leaves _pools empty and IsLoaded false, not a partial set.
    std::vector<std::unique_ptr<Engine::ObjectPool>> pools;
    for (const std::string& name : templates) {
        std::shared_ptr<const Engine::Template> source;
        try {
            source = Engine::Template::Load(name);
        } catch (const std::exception& error) {
            throw WorldDataError(owner, field, "the template \"" + name + "\" cannot be loaded: " + error.what());
        }
        auto pool = std::make_unique<Engine::ObjectPool>(std::move(source), holder);
        Engine::Node& probe = pool->Take(holder.Position(), Engine::Quaternion::Identity(), &holder);
        const bool fits = hasRole(probe);
        // The probe goes back before the verdict is acted on, so it is returned on the failing
        // path too.
        pool->Return(probe);
        if (!fits) {
            throw WorldDataError(owner, field, "the template \"" + name + "\" is not a figure of this kind");
        }
        pools.push_back(std::move(pool));
    }
    _pools = std::move(pools);
}

Engine::Node& FigurePools::Take(const Engine::Node& point, Engine::Node* parent) {
    Engine::ObjectPool& pool = *_pools[static_cast<std::size_t>(Zelt::Common::Extensions::GetRandomIndex(_pools))];
    return pool.Take(point.Position(), point.Rotation(), parent);
}

void FigurePools::Prewarm(std::size_t count) {
    for (auto& pool : _pools) {
        // The count applies per template: 3 with two templates asks for 3 in each pool, 6 in all.
        pool->Prewarm(count);
    }
}

} // namespace Game::GameWorld
