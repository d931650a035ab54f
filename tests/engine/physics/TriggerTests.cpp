#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "support/engine/physics/PhysicsTestSupport.h"

namespace {

using Engine::RigidbodyType;
using Engine::Vector3;
using Entries = std::vector<std::string>;
using PhysicsTests::TriggerJournal;

// Marks the node of the player's character.
class PlayerTag final : public Engine::Component {};

// Does what the player's areas do with a trigger on their node: subscribes while enabled,
// unsubscribes when disabled, and reads the other collider's components. It can destroy its
// own node from its entry handler.
class AreaProbe final : public Engine::Component {
public:
    void OnEnable() override {
        _trigger = GetNode().GetComponent<Engine::Collider>();
        _trigger->TriggerEntered().Add<&AreaProbe::TriggerOnEntered>(this);
        _trigger->TriggerExited().Add<&AreaProbe::TriggerOnExited>(this);
    }
    void OnDisable() override {
        if (Engine::Collider* trigger = _trigger.Get()) {
            trigger->TriggerEntered().Remove<&AreaProbe::TriggerOnEntered>(this);
            trigger->TriggerExited().Remove<&AreaProbe::TriggerOnExited>(this);
        }
        _trigger.Reset();
    }

    void TriggerOnEntered(Engine::Collider& other) {
        Player = other.GetNode().GetComponent<PlayerTag>();
        Journal->push_back("+" + other.GetNode().Name() + (Player != nullptr ? " (player)" : ""));
        if (DestroyOnEntry) {
            Engine::DestroyImmediate(GetNode());
        }
    }
    void TriggerOnExited(Engine::Collider& other) {
        Player = nullptr;
        Journal->push_back("-" + other.GetNode().Name());
    }

    std::vector<std::string>* Journal = nullptr;
    PlayerTag* Player = nullptr;
    bool DestroyOnEntry = false;

private:
    Engine::WeakRef<Engine::Collider> _trigger;
};

class Triggers : public PhysicsTests::PhysicsFixture {
protected:
    // A walker of radius 0.5 going from x = -5 to x = 5 along z at 5 m/s.
    Engine::Rigidbody& Walk(float z, RigidbodyType type = RigidbodyType::Dynamic) {
        Engine::Rigidbody& walker = Mover("Walker", {-5.0f, 0.0f, z}, {5.0f, 0.0f, 0.0f}, type);
        Steps(100);
        return walker;
    }

    Engine::PhysicsWorld& World() { return *Engine::PhysicsWorld::Current(); }

    AreaProbe& ProbedArea(Engine::Vector3 position) {
        Engine::BoxCollider& area = BoxTrigger("Area", position, {4.0f, 1.0f, 4.0f});
        auto& probe = area.GetNode().AddComponent<AreaProbe>();
        probe.Journal = &journal;
        return probe;
    }
};

// The walker's path is along z = 0 unless the case says otherwise.
TEST_F(Triggers, AColliderPassingThroughRaisesOneEntryThenOneExitWithItself) {
    struct Case {
        const char* Name;
        std::function<Engine::Collider&(Triggers&)> Make;
        float PathZ;
        bool Crossed;
    };
    const Case cases[] = {
        {"box",
         [](Triggers& t) -> Engine::Collider& {
             return t.BoxTrigger("Area", {}, {2.0f, 1.0f, 2.0f});
         },
         0.0f, true},
        {"circle",
         [](Triggers& t) -> Engine::Collider& {
             auto& circle = t.NodeAt("Area", {}).AddComponent<Engine::CircleCollider>();
             circle.SetRadius(1.0f);
             circle.SetIsTrigger(true);
             return circle;
         },
         0.0f, true},
        {"box with its centre moved off the path",
         [](Triggers& t) -> Engine::Collider& {
             auto& box = t.BoxTrigger("Area", {}, {2.0f, 1.0f, 2.0f});
             box.SetCenter({0.0f, 0.0f, 3.0f});
             return box;
         },
         0.0f, false},
        {"box with its centre moved onto the path",
         [](Triggers& t) -> Engine::Collider& {
             auto& box = t.BoxTrigger("Area", {}, {2.0f, 1.0f, 2.0f});
             box.SetCenter({0.0f, 0.0f, 3.0f});
             return box;
         },
         3.0f, true},
        {"long box across the path",
         [](Triggers& t) -> Engine::Collider& {
             return t.BoxTrigger("Area", {0.0f, 0.0f, 2.0f}, {0.5f, 1.0f, 6.0f});
         },
         0.0f, true},
        {"the same box turned a quarter, along the path beside it",
         [](Triggers& t) -> Engine::Collider& {
             auto& box = t.BoxTrigger("Area", {0.0f, 0.0f, 2.0f}, {0.5f, 1.0f, 6.0f});
             box.GetNode().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
             return box;
         },
         0.0f, false},
        {"box off its centre, turned a quarter so that the centre comes onto the path",
         [](Triggers& t) -> Engine::Collider& {
             auto& box = t.BoxTrigger("Area", {0.0f, 0.0f, 3.0f}, {2.0f, 1.0f, 2.0f});
             box.SetCenter({3.0f, 0.0f, 0.0f});
             box.GetNode().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
             return box;
         },
         0.0f, true},
        {"box stretched by its node's scale onto the path",
         [](Triggers& t) -> Engine::Collider& {
             auto& box = t.BoxTrigger("Area", {0.0f, 0.0f, 1.5f}, Vector3::One());
             box.GetNode().SetLocalScale({1.0f, 1.0f, 3.0f});
             return box;
         },
         0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.clear();
        Engine::Collider& area = c.Make(*this);
        TriggerJournal recorder(area, journal);

        Engine::Rigidbody& walker = Walk(c.PathZ);

        EXPECT_EQ(journal, c.Crossed ? (Entries{"+Walker", "-Walker"}) : Entries{});
        EXPECT_EQ(World().OverlapCount(), 0u);
        Engine::DestroyImmediate(walker.GetNode());
        Engine::DestroyImmediate(area.GetNode());
    }
}

// The walker moves 0.1 m a step. Its shape first touches the box at x = -1.5 and last at
// x = 1.5: the entry comes in the step that reaches -1.5, the exit in the step that passes 1.5.
TEST_F(Triggers, EntryAndExitComeWhenTheShapesBeginAndStopOverlapping) {
    Engine::BoxCollider& area = BoxTrigger("Area", {}, {2.0f, 1.0f, 2.0f});
    Engine::Rigidbody& walker = Mover("Walker", {-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    std::vector<float> at;
    const auto entered =
        area.TriggerEntered().Add([&](Engine::Collider& other) { at.push_back(other.GetNode().Position().x); });
    const auto exited =
        area.TriggerExited().Add([&](Engine::Collider& other) { at.push_back(other.GetNode().Position().x); });
    Steps(100);
    area.TriggerEntered().Remove(entered);
    area.TriggerExited().Remove(exited);

    ASSERT_EQ(at.size(), 2u);
    constexpr float Slack = 1e-3f;
    EXPECT_GE(at[0], -1.5f - Slack) << "the entry came before the shapes touched";
    EXPECT_LE(at[0], -1.4f + Slack) << "the entry came a step late";
    EXPECT_GE(at[1], 1.5f - Slack) << "the exit came while the shapes still touched";
    EXPECT_LE(at[1], 1.6f + Slack) << "the exit came a step late";
    EXPECT_NEAR(walker.GetNode().Position().x, 5.0f, 1e-3f);
}

// A body of radius 0.5 standing still beside a trigger of half-width 1: the trigger sees it
// exactly when the shapes overlap, with no margin around either.
TEST_F(Triggers, ATriggerSeesExactlyItsOwnOutline) {
    struct Case {
        const char* Name;
        bool Circle;
        float BodyX;
        bool Seen;
    };
    const Case cases[] = {
        {"box, 5 mm apart", false, 1.505f, false},
        {"box, 5 mm into it", false, 1.495f, true},
        {"circle, 5 mm apart", true, 1.505f, false},
        {"circle, 5 mm into it", true, 1.495f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.clear();
        Engine::Collider* area = nullptr;
        if (c.Circle) {
            auto& circle = NodeAt("Area", {}).AddComponent<Engine::CircleCollider>();
            circle.SetRadius(1.0f);
            circle.SetIsTrigger(true);
            area = &circle;
        } else {
            area = &BoxTrigger("Area", {}, {2.0f, 1.0f, 2.0f});
        }
        TriggerJournal recorder(*area, journal);
        Engine::Rigidbody& body = Mover("Body", {c.BodyX, 0.0f, 0.0f}, {});

        Steps(3);

        EXPECT_EQ(journal, c.Seen ? Entries{"+Body"} : Entries{});
        Engine::DestroyImmediate(body.GetNode());
        Engine::DestroyImmediate(area->GetNode());
    }
}

// A trigger of 1 x 1 m on a child node, and a body of radius 0.5 standing 1.5 m off it: a
// stretch along x to 3 m reaches the body, whichever node of the chain it is set on.
TEST_F(Triggers, ScalingATriggersNodeOrAParentResizesItAtTheNextStep) {
    struct Case {
        const char* Name;
        bool OnParent;
    };
    const Case cases[] = {{"its own node", false}, {"its parent", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.clear();
        Engine::Node& parent = NodeAt("Parent", {});
        Engine::Node& child = parent.CreateChild("Area");
        auto& area = child.AddComponent<Engine::BoxCollider>();
        area.SetIsTrigger(true);
        TriggerJournal recorder(area, journal);
        Engine::Rigidbody& body = Mover("Body", {1.5f, 0.0f, 0.0f}, {});
        Steps(2);
        ASSERT_EQ(journal, Entries{});

        (c.OnParent ? parent : child).SetLocalScale({3.0f, 1.0f, 1.0f});
        Steps(1);
        EXPECT_EQ(journal, Entries{"+Body"});
        (c.OnParent ? parent : child).SetLocalScale(Vector3::One());
        Steps(1);
        EXPECT_EQ(journal, (Entries{"+Body", "-Body"}));
        Engine::DestroyImmediate(body.GetNode());
        Engine::DestroyImmediate(parent);
    }
}

TEST_F(Triggers, LayersDecideWhichCollidersReachATrigger) {
    struct Case {
        const char* Name;
        int TriggerLayer;
        int WalkerLayer;
        int CutA; // a pair of layers that does not reach, or -1
        int CutB;
        bool Seen;
    };
    const Case cases[] = {
        {"default layers", 0, 0, -1, -1, true},
        {"different layers reach by default", 3, 5, -1, -1, true},
        {"the trigger's layer does not reach the walker's", 3, 5, 3, 5, false},
        {"the same pair, named the other way round", 3, 5, 5, 3, false},
        {"another pair cut", 3, 5, 3, 6, true},
        {"a layer that does not reach itself", 7, 7, 7, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.clear();
        Engine::PhysicsLayers::Reset();
        if (c.CutA >= 0) {
            Engine::PhysicsLayers::SetReach(c.CutA, c.CutB, false);
        }
        Engine::BoxCollider& area = BoxTrigger("Area", {}, {2.0f, 1.0f, 2.0f});
        area.SetLayer(c.TriggerLayer);
        TriggerJournal recorder(area, journal);
        Engine::Rigidbody& walker = Mover("Walker", {-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
        walker.GetNode().GetComponent<Engine::Collider>()->SetLayer(c.WalkerLayer);

        Steps(100);

        EXPECT_EQ(journal, c.Seen ? (Entries{"+Walker", "-Walker"}) : Entries{});
        Engine::DestroyImmediate(walker.GetNode());
        Engine::DestroyImmediate(area.GetNode());
    }
}

TEST_F(Triggers, ChangingTheLayersEndsAndBeginsPairsAtTheNextStep) {
    Engine::BoxCollider& area = BoxTrigger("Area", {}, {4.0f, 1.0f, 4.0f});
    area.SetLayer(2);
    TriggerJournal recorder(area, journal);
    Mover("Walker", {}, {});
    Steps(2);
    ASSERT_EQ(journal, Entries{"+Walker"});

    Engine::PhysicsLayers::SetReach(2, 0, false);
    EXPECT_EQ(journal, Entries{"+Walker"}) << "the change waits for the next step";
    Steps(2);
    EXPECT_EQ(journal, (Entries{"+Walker", "-Walker"}));

    Engine::PhysicsLayers::SetReach(0, 2, true);
    Steps(3);
    EXPECT_EQ(journal, (Entries{"+Walker", "-Walker", "+Walker"}));
}

TEST_F(Triggers, AColliderRemovedFromInsideATriggerRaisesItsExitOnce) {
    struct Case {
        const char* Name;
        std::function<void(Engine::Collider& area, Engine::Rigidbody& walker)> Remove;
        // Raised inside the call that removes it, rather than after the next step.
        bool AtOnce;
    };
    const Case cases[] = {
        {"the walker's collider disabled",
         [](Engine::Collider&, Engine::Rigidbody& w) {
             w.GetNode().GetComponent<Engine::Collider>()->SetEnabled(false);
         },
         true},
        {"the walker's node deactivated", [](Engine::Collider&, Engine::Rigidbody& w) { w.GetNode().SetActive(false); },
         true},
        {"the walker's node destroyed at once",
         [](Engine::Collider&, Engine::Rigidbody& w) { Engine::DestroyImmediate(w.GetNode()); }, true},
        {"the walker's node destroyed at the end of the frame",
         [](Engine::Collider&, Engine::Rigidbody& w) { Engine::Destroy(w.GetNode()); }, false},
        {"the trigger disabled", [](Engine::Collider& a, Engine::Rigidbody&) { a.SetEnabled(false); }, true},
        {"the trigger's node destroyed at once",
         [](Engine::Collider& a, Engine::Rigidbody&) { Engine::DestroyImmediate(a.GetNode()); }, true},
        {"the walker's Rigidbody disabled: a static collider is not seen",
         [](Engine::Collider&, Engine::Rigidbody& w) { w.SetEnabled(false); }, false},
        {"the trigger made solid", [](Engine::Collider& a, Engine::Rigidbody&) { a.SetIsTrigger(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.clear();
        Engine::BoxCollider& area = BoxTrigger("Area", {}, {4.0f, 1.0f, 4.0f});
        Engine::WeakRef<Engine::Node> areaNode(&area.GetNode());
        auto recorder = std::make_unique<TriggerJournal>(area, journal);
        Engine::Rigidbody& walker = Mover("Walker", {}, {});
        Engine::WeakRef<Engine::Node> walkerNode(&walker.GetNode());
        Steps(2);
        ASSERT_EQ(journal, Entries{"+Walker"});

        c.Remove(area, walker);
        EXPECT_EQ(journal, c.AtOnce ? (Entries{"+Walker", "-Walker"}) : Entries{"+Walker"});
        Steps(3);

        EXPECT_EQ(journal, (Entries{"+Walker", "-Walker"})) << "exactly one exit, and nothing after it";
        EXPECT_EQ(World().OverlapCount(), 0u);
        recorder.reset();
        for (const auto& node : {walkerNode, areaNode}) {
            if (node) {
                Engine::DestroyImmediate(*node);
            }
        }
    }
}

// Both triggers see the walker in the same step; the first destroys it in its handler, so
// the second's entry is void and nothing reaches a destroyed collider.
TEST_F(Triggers, AHandlerThatDestroysTheEntrantVoidsWhatWasStillToCome) {
    Engine::BoxCollider& first = BoxTrigger("First", {}, {4.0f, 1.0f, 4.0f});
    Engine::BoxCollider& second = BoxTrigger("Second", {}, {4.0f, 1.0f, 4.0f});
    TriggerJournal firstRecorder(first, journal, "First");
    TriggerJournal secondRecorder(second, journal, "Second");
    Engine::Node& walker = Mover("Walker", {}, {}).GetNode();
    bool destroyed = false;
    const auto handle = first.TriggerEntered().Add([&](Engine::Collider&) {
        if (!destroyed) {
            destroyed = true;
            Engine::DestroyImmediate(walker);
        }
    });

    Steps(3);
    first.TriggerEntered().Remove(handle);

    EXPECT_EQ(journal, (Entries{"First+Walker", "First-Walker"}));
    EXPECT_EQ(World().OverlapCount(), 0u);
}

// Leaving of one collider ends only its own pair; coming back begins a new one.
TEST_F(Triggers, EachColliderInsideHasItsOwnPair) {
    Engine::BoxCollider& area = BoxTrigger("Area", {}, {4.0f, 1.0f, 4.0f});
    TriggerJournal recorder(area, journal);
    Engine::Rigidbody& a = Mover("A", {-1.0f, 0.0f, 0.0f}, {});
    Mover("B", {1.0f, 0.0f, 0.0f}, {});
    Steps(2);
    ASSERT_EQ(journal, (Entries{"+A", "+B"}));

    a.GetNode().SetPosition({-10.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(journal, (Entries{"+A", "+B", "-A"}));
    EXPECT_EQ(World().OverlapCount(), 1u) << "B is still inside";

    a.GetNode().SetPosition({-1.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(journal, (Entries{"+A", "+B", "-A", "+A"}));

    auto& collider = *a.GetNode().GetComponent<Engine::Collider>();
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    Steps(2);
    EXPECT_EQ(journal, (Entries{"+A", "+B", "-A", "+A", "-A", "+A"})) << "a re-enabled collider enters again";
}

// A collider that goes from one trigger into the next within a step leaves the first before
// it enters the second, whichever trigger came first.
TEST_F(Triggers, ExitsOfAStepComeBeforeItsEntries) {
    Engine::BoxCollider& second = BoxTrigger("Second", {3.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    Engine::BoxCollider& first = BoxTrigger("First", {-3.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    TriggerJournal secondRecorder(second, journal, "Second");
    TriggerJournal firstRecorder(first, journal, "First");
    Engine::Rigidbody& walker = Mover("Walker", {-3.0f, 0.0f, 0.0f}, {});
    Steps(2);
    ASSERT_EQ(journal, Entries{"First+Walker"});

    walker.GetNode().SetPosition({3.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(journal, (Entries{"First+Walker", "First-Walker", "Second+Walker"}));
}

// Two bodies that are not dynamic never meet, so only a dynamic walker is seen by a static
// trigger: the player character must be dynamic.
TEST_F(Triggers, OnlyCollidersOfDynamicBodiesReachAStaticTrigger) {
    struct Case {
        const char* Name;
        RigidbodyType Type;
        bool Seen;
    };
    const Case cases[] = {{"dynamic", RigidbodyType::Dynamic, true},
                          {"kinematic", RigidbodyType::Kinematic, false},
                          {"static", RigidbodyType::Static, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.clear();
        Engine::BoxCollider& area = BoxTrigger("Area", {}, {2.0f, 1.0f, 2.0f});
        TriggerJournal recorder(area, journal);
        Engine::Rigidbody& walker = Mover("Walker", {-5.0f, 0.0f, 0.0f}, {}, c.Type);
        for (int i = 0; i < 100; ++i) {
            // Static bodies do not move by themselves: all three are carried by code or velocity.
            if (c.Type == RigidbodyType::Static) {
                walker.GetNode().SetPosition(walker.GetNode().Position() + Vector3{0.1f, 0.0f, 0.0f});
            } else {
                walker.SetVelocity({5.0f, 0.0f, 0.0f});
            }
            Steps(1);
        }

        EXPECT_NEAR(walker.GetNode().Position().x, 5.0f, 1e-3f);
        EXPECT_EQ(journal, c.Seen ? (Entries{"+Walker", "-Walker"}) : Entries{});
        Engine::DestroyImmediate(walker.GetNode());
        Engine::DestroyImmediate(area.GetNode());
    }
}

TEST_F(Triggers, StepRefusesToRunFromATriggerHandler) {
    Engine::BoxCollider& area = BoxTrigger("Area", {}, {4.0f, 1.0f, 4.0f});
    Mover("Walker", {}, {});
    bool refused = false;
    const auto handle = area.TriggerEntered().Add([&](Engine::Collider&) {
        try {
            World().Step(0.02f);
        } catch (const Engine::InvalidOperationError&) {
            refused = true;
        }
    });
    Steps(2);
    area.TriggerEntered().Remove(handle);
    EXPECT_TRUE(refused);
}

// The entrant's node carries the components the handler looks for.
TEST_F(Triggers, HandlersReadTheComponentsOfTheOtherCollidersNode) {
    AreaProbe& probe = ProbedArea({});
    Engine::Rigidbody& player = Mover("Player", {-1.0f, 0.0f, 0.0f}, {});
    auto& tag = player.GetNode().AddComponent<PlayerTag>();
    Steps(2);
    EXPECT_EQ(journal, Entries{"+Player (player)"});
    EXPECT_EQ(probe.Player, &tag);

    Mover("Visitor", {1.0f, 0.0f, 0.0f}, {});
    Steps(2);
    EXPECT_EQ(journal, (Entries{"+Player (player)", "+Visitor"}));
    EXPECT_EQ(probe.Player, nullptr) << "the last entrant is not the player";
}

// The probe comes after the trigger on its node, so the trigger's OnDisable raises the exit
// while the probe still listens; the probe then unsubscribes from a trigger that is still alive.
TEST_F(Triggers, AnAreaDestroyedWithSomethingInsideHearsOneExitAndNothingAfter) {
    AreaProbe& probe = ProbedArea({});
    Engine::Collider& trigger = *probe.GetNode().GetComponent<Engine::Collider>();
    Mover("Player", {}, {});
    Steps(2);
    ASSERT_EQ(journal, Entries{"+Player"});
    ASSERT_EQ(trigger.TriggerExited().Count(), 1u);

    Engine::DestroyImmediate(probe.GetNode());
    Steps(3);

    EXPECT_EQ(journal, (Entries{"+Player", "-Player"}));
    EXPECT_EQ(World().OverlapCount(), 0u);
}

// Two colliders enter in the same step; the area's first entry handler destroys the area, the
// listener with it. Destroying the trigger ends A's pair with an exit, raised while the
// listener still listens; B's entry, still to come, is dropped, and nothing comes after.
TEST_F(Triggers, AnAreaThatDestroysItselfInItsEntryHandlerEndsItsPairsAtOnce) {
    AreaProbe& probe = ProbedArea({});
    probe.DestroyOnEntry = true;
    Mover("A", {-1.0f, 0.0f, 0.0f}, {});
    Mover("B", {1.0f, 0.0f, 0.0f}, {});

    Steps(3);

    EXPECT_EQ(journal, (Entries{"+A", "-A"}));
    EXPECT_EQ(World().OverlapCount(), 0u);
    EXPECT_EQ(World().BodyCount(), 2u) << "the area's body went with it";
}

} // namespace
