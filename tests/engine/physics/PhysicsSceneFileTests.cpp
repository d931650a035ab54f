/*
 * Builds scenes from JSON text with a NodeReader and checks the resulting physics components, the
 * errors logged on the way and how the colliders behave once the world steps. The component types
 * have to be in the registry before a scene is read, which SetUp takes care of. A log capture is
 * opened before the reading, and a trigger journal is attached after it but before the first step,
 * so neither misses anything.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/NodeReader.h"
#include "support/engine/physics/PhysicsTestSupport.h"

namespace {

using Engine::Vector3;
using PhysicsTests::Near;

// The pillar's layer 40 is out of range on purpose; the other fields are valid and differ between
// the nodes.
constexpr const char* Level = R"({"nodes": [
  {"name": "Area", "transform": {"position": [4, 0, 0]},
   "components": [{"type": "BoxCollider",
                   "fields": {"_isTrigger": true, "_layer": 3, "_center": [0, 0, 1], "_size": [2, 1, 2]}}]},
  {"name": "Pillar", "transform": {"position": [0, 0, 6]},
   "components": [{"type": "CircleCollider", "fields": {"_radius": 0.75, "_layer": 40}}]},
  {"name": "Player",
   "components": [{"type": "CircleCollider", "fields": {"_radius": 0.25}},
                  {"type": "Rigidbody", "fields": {"_type": "Kinematic", "_mass": 2.5, "_freezeRotation": true}}]}
]})";

class PhysicsSceneFile : public PhysicsTests::PhysicsFixture {
protected:
    Engine::ComponentRegistry registry;

    void SetUp() override {
        PhysicsFixture::SetUp();
        Engine::RegisterPhysicsComponents(registry);
        Engine::RegisterPhysicsComponents(registry); // a second call changes nothing
    }

    // Returns a reference, so the checks are EXPECT: gtest's ASSERT macros work only in functions
    // that return void.
    template <typename T>
    T& Get(const char* node) {
        Engine::Node* found = scene.Find(node);
        EXPECT_NE(found, nullptr) << "no node " << node;
        T* component = found->GetComponent<T>();
        EXPECT_NE(component, nullptr) << "no component on " << node;
        return *component;
    }
};

TEST_F(PhysicsSceneFile, BuildsBodiesAndCollidersFromTheirFields) {
    Engine::LogCapture log;
    Engine::NodeReader reader(registry);
    reader.ReadScene(scene, Engine::DataValue::Parse(Level), "Level.json");

    auto& area = Get<Engine::BoxCollider>("Area");
    EXPECT_TRUE(area.IsTrigger());
    EXPECT_EQ(area.Layer(), 3);
    EXPECT_TRUE(Near(area.Center(), {0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Near(area.Size(), {2.0f, 1.0f, 2.0f}));
    auto& pillar = Get<Engine::CircleCollider>("Pillar");
    EXPECT_EQ(pillar.Radius(), 0.75f);
    EXPECT_EQ(pillar.Layer(), 0) << "a layer out of range falls back to 0";
    // Exactly one error also shows that the valid fields were read without complaint.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("\"Pillar\" has the layer 40"), std::string::npos) << log.Errors()[0];
    auto& player = Get<Engine::Rigidbody>("Player");
    EXPECT_EQ(player.Type(), Engine::RigidbodyType::Kinematic);
    EXPECT_EQ(player.Mass(), 2.5f);
    EXPECT_TRUE(player.FreezeRotation());
    // The collider finds its Rigidbody although the file lists the Rigidbody after it.
    EXPECT_EQ(Get<Engine::CircleCollider>("Player").AttachedRigidbody(), &player);
    EXPECT_EQ(area.AttachedRigidbody(), nullptr) << "a collider without a Rigidbody is static";

    // The file's shapes work: the player, made dynamic, walks into the area off its node.
    player.SetType(Engine::RigidbodyType::Dynamic);
    std::vector<std::string> seen;
    PhysicsTests::TriggerJournal recorder(area, seen);
    // The area spans x from 3 to 5 and z from 0 to 2, its centre being 1 m off its node. In 1.2 s
    // the player gets from the origin to (4.8, 0, 1.2), which is still inside, so an entry is
    // recorded and no exit.
    for (int i = 0; i < 60; ++i) {
        player.SetVelocity({4.0f, 0.0f, 1.0f});
        Steps(1);
    }
    EXPECT_EQ(seen, std::vector<std::string>{"+Player"});
    // One body for each of the three nodes: the player's collider and Rigidbody share theirs.
    EXPECT_EQ(Engine::PhysicsWorld::Current()->BodyCount(), 3u);
}

// The player's areas on layer 8 reach only the character's layer 9; the visitor on layer 0
// passes unseen. Entries that are not two layers are logged and skipped.
constexpr const char* SeparatedLevel = R"({"nodes": [
  {"name": "Physics", "components": [{"type": "PhysicsLayerSettings",
     "fields": {"_separatedLayers": [[8, 0], [8, 8], [8, 40], [2.5, 1]]}}]},
  {"name": "Area", "components": [{"type": "BoxCollider",
     "fields": {"_isTrigger": true, "_layer": 8, "_size": [4, 1, 4]}}]},
  {"name": "Player", "components": [{"type": "CircleCollider", "fields": {"_layer": 9}},
                                    {"type": "Rigidbody"}]},
  {"name": "Visitor", "components": [{"type": "CircleCollider"}, {"type": "Rigidbody"}]}
]})";

TEST_F(PhysicsSceneFile, LayerSettingsSeparateTheLayersTheyList) {
    // If this cut survived the reading, the area on layer 8 would not see the player on layer 9.
    Engine::PhysicsLayers::SetReach(9, 8, false); // undone: the scene's settings start afresh
    Engine::LogCapture log;
    Engine::NodeReader reader(registry);
    reader.ReadScene(scene, Engine::DataValue::Parse(SeparatedLevel), "Level.json");
    std::vector<std::string> seen;
    PhysicsTests::TriggerJournal recorder(Get<Engine::BoxCollider>("Area"), seen);

    // The nodes have no transform in the file, so player and visitor both start inside the area.
    // Only the layers can keep the visitor out of the journal.
    Steps(2);

    EXPECT_EQ(seen, std::vector<std::string>{"+Player"});
    // Asked in the opposite order to the file's [8, 0]: a separated pair holds both ways.
    EXPECT_FALSE(Engine::PhysicsLayers::Reach(0, 8));
    EXPECT_FALSE(Engine::PhysicsLayers::Reach(8, 8));
    EXPECT_TRUE(Engine::PhysicsLayers::Reach(8, 9));
    // Had 2.5 been cut down to 2, the entry [2.5, 1] would have separated these two layers.
    EXPECT_TRUE(Engine::PhysicsLayers::Reach(1, 2)) << "a pair that is not two layers changes nothing";
    ASSERT_EQ(log.Errors().size(), 2u);
    // The index in the message is the entry's place in the file's list, counted from 0 and
    // including the valid entries before it.
    EXPECT_NE(log.Errors()[0].find("_separatedLayers[2] is [8, 40]"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("_separatedLayers[3] is [2.5, 1]"), std::string::npos) << log.Errors()[1];
}

} // namespace
