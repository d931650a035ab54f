#pragma once

#include <memory>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/EngineForward.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld::Money {

class MoneyEntity;

// Makes the money bundles of every stack in the scene from one template, through an object
// pool parked under its own node.
class MoneyEntityCreator : public Zelt::Common::SingletonBehaviour<MoneyEntityCreator> {
public:
    MoneyEntityCreator();
    ~MoneyEntityCreator() override;

    // Designer-set fields: _moneyEntityTemplate (a template name, "World/MoneyBundle"),
    // _prewarmCount (bundles made up front, so that the first payments make none).
    static void Describe(Engine::Fields<MoneyEntityCreator>& f);

    // A bundle from the pool, active, under `parent` (this node when nullptr). The template's
    // root must carry a MoneyEntity. Throws SceneFileError naming _moneyEntityTemplate when the
    // template cannot be read or has none.
    MoneyEntity& Create(Engine::Node* parent = nullptr);

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    Engine::ObjectPool& Pool();

    std::string _moneyEntityTemplate;
    int _prewarmCount = 0;
    std::unique_ptr<Engine::ObjectPool> _pool;
};

} // namespace Game::GameWorld::Money
