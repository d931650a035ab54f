/*
 * Checks the two kinds of walk animation against the movement that drives them and against the
 * saved animations setting. A full animation raises and clears the controller's IsWalk as a leg
 * begins and ends, while single animations are switched together by a handler. A single animation
 * joins the handler at its first frame, takes on the handler's current state there and follows
 * later changes of the setting. Tests that depend on the handler's list therefore step a frame
 * after adding visitors.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldAccess.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsData.h"
#include "settings/SettingsBoolValue.h"
#include "support/visitors/VisitorLevelTest.h"
#include "visitors/common/FullVisitorAnimation.h"
#include "visitors/common/SingleVisitorAnimation.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/common/VisitorsAnimatorHandler.h"

namespace {

using Game::Visitors::Common::FullVisitorAnimation;
using Game::Visitors::Common::SingleVisitorAnimation;
using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorAnimation;
using Game::Visitors::Common::VisitorsAnimatorHandler;
using Zelt::Settings::GameSettings;
namespace Places = NavigationTests::Places;

class VisitorAnimationTest : public VisitorTests::VisitorLevelTest {
protected:
    // A visitor whose body ("Model") carries a controller, with the walk animation of the kind
    // T on its root as the movement's animation.
    template <typename T>
    T& AddAnimatedVisitor(const std::string& name, Engine::Vector3 position) {
        Visitor& visitor = AddVisitor(name, position);
        Engine::Node& root = visitor.GetNode();
        // The root is off while its parts are put together, so it is switched on again with both
        // references already set.
        root.SetActive(false);
        root.CreateChild("Model").AddComponent<Engine::Animator>();
        auto& animation = root.AddComponent<T>();
        // References are given as paths from the component's own node: "./Model" is the child made
        // above and "." is the root, which holds the animation just added.
        Engine::FieldAccess::Set(animation, "_animator", "./Model");
        Engine::FieldAccess::Set(*visitor.Movement(), "_animation", ".");
        root.SetActive(true);
        return animation;
    }

    // Game settings loaded with the Animations setting as saved.
    GameSettings& LoadSettings(bool animations) {
        auto& settings = Level->CreateNode("Settings").AddComponent<GameSettings>();
        Game::Core::GameSettingsData data;
        data.CharacterAnimations = {.IsInitialized = true, .IsAuto = false, .Value = animations};
        settings.Init(data);
        return settings;
    }

    VisitorsAnimatorHandler& AddHandler() {
        return Level->CreateNode("Animator handler").AddComponent<VisitorsAnimatorHandler>();
    }
};

TEST_F(VisitorAnimationTest, AFullAnimationWalksWhileTheVisitorDoes) {
    auto& animation = AddAnimatedVisitor<FullVisitorAnimation>("Shopper", Places::AisleWest);
    Engine::Animator& controller = *animation.GetAnimator();
    Visitor& visitor = *animation.GetNode().GetComponent<Visitor>();
    bool arrived = false;
    visitor.Movement()->Move(Places::AisleEast, {visitor, [&arrived] { arrived = true; }});
    EXPECT_TRUE(controller.GetBool("IsWalk")) << "a leg starts the walk";
    // The flag is checked straight after Move, but the weight only after thirty frames, because
    // the walk needs time to blend in; the bound of 0.9 doesn't demand a finished blend.
    Driver.StepFrames(30);
    EXPECT_GT(controller.WalkWeight(), 0.9f);

    ASSERT_TRUE(RunUntil([&] { return arrived; }, 10.0));
    EXPECT_FALSE(controller.GetBool("IsWalk")) << "the arrival ends it";
    // The same call switches a single animation's controller off, so this line pins down the
    // difference between the two kinds.
    animation.SetActive(false);
    EXPECT_TRUE(controller.IsEnabled()) << "the animations setting leaves a full animation alone";
}

TEST_F(VisitorAnimationTest, TurningAnimationsOffSwitchesOffEveryRegisteredControllerAndOnResetsThem) {
    GameSettings& settings = LoadSettings(true);
    VisitorsAnimatorHandler& handler = AddHandler();
    std::vector<SingleVisitorAnimation*> animations;
    for (int i = 0; i < 3; ++i) {
        // With i = 0, 1, 2 the x positions are -3, -1 and 1, so the three walkers don't share a
        // spot.
        animations.push_back(&AddAnimatedVisitor<SingleVisitorAnimation>(
            "Walker " + std::to_string(i), Engine::Vector3(-3.0f + 2.0f * static_cast<float>(i), 0.0f, -12.0f)));
    }
    EXPECT_EQ(handler.Count(), 0u) << "animations register at their first frame";
    Driver.Step();
    ASSERT_EQ(handler.Count(), 3u);

    // No frame is stepped between this change and the checks, so the handler must reach each
    // controller inside the call to Set.
    settings.Animations().Set(false);
    for (SingleVisitorAnimation* animation : animations) {
        EXPECT_FALSE(animation->GetAnimator()->IsEnabled()) << animation->GetNode().Name();
        // A pose the switch-off froze.
        animation->GetAnimator()->GetNode().SetLocalPosition({0.0f, 0.05f, 0.0f});
        // The pose is set after the switch-off because switching off resets the position too, as
        // the next test shows; only the switch-on can clear what is set here.
        animation->GetAnimator()->GetNode().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 3.0f));
    }

    settings.Animations().Set(true);
    for (SingleVisitorAnimation* animation : animations) {
        const Engine::Node& model = animation->GetAnimator()->GetNode();
        EXPECT_TRUE(animation->GetAnimator()->IsEnabled()) << animation->GetNode().Name();
        EXPECT_EQ(model.LocalPosition(), Engine::Vector3::Zero()) << "switching on resets the body";
        EXPECT_EQ(model.LocalRotation(), Engine::Quaternion::Identity());
    }
}

TEST_F(VisitorAnimationTest, SwitchingOnAControllerThatIsOnLeavesItsPose) {
    auto& animation = AddAnimatedVisitor<SingleVisitorAnimation>("Walker", Places::StreetAtDoor);
    Engine::Node& model = animation.GetAnimator()->GetNode();
    model.SetLocalPosition({0.0f, 0.04f, 0.0f});
    // The controller is already on, so this call must change nothing; a reset here would wipe out
    // the 0.04 offset.
    animation.SetActive(true);
    EXPECT_EQ(model.LocalPosition().y, 0.04f);
    // Nothing switches the controller on again, yet the height is back at 0 after these calls, so
    // the way off resets the pose as well. The repeated call must leave the controller disabled.
    animation.SetActive(false);
    animation.SetActive(false);
    EXPECT_FALSE(animation.GetAnimator()->IsEnabled());
    EXPECT_EQ(model.LocalPosition().y, 0.0f);
}

TEST_F(VisitorAnimationTest, AVisitorThatAppearsWhileAnimationsAreOffStartsWithItsControllerOff) {
    LoadSettings(false);
    VisitorsAnimatorHandler& handler = AddHandler();
    // The settings were loaded before the handler was made, so it knows the value without a frame
    // being stepped.
    EXPECT_FALSE(handler.IsActive());
    auto& animation = AddAnimatedVisitor<SingleVisitorAnimation>("Late walker", Places::StreetWest);
    // Until its first frame the visitor isn't registered and its controller is still on; the step
    // below registers it and turns the controller off.
    EXPECT_TRUE(animation.GetAnimator()->IsEnabled());
    Driver.Step();
    EXPECT_TRUE(animation.IsRegistered());
    EXPECT_FALSE(animation.GetAnimator()->IsEnabled());
}

TEST_F(VisitorAnimationTest, AHandlerMadeBeforeTheSettingsLoadWaitsForThem) {
    VisitorsAnimatorHandler& handler = AddHandler();
    EXPECT_FALSE(handler.HasSetting());
    EXPECT_TRUE(handler.IsActive()) << "animations play until the settings say otherwise";
    auto& animation = AddAnimatedVisitor<SingleVisitorAnimation>("Walker", Places::StreetEast);
    Driver.Step();
    EXPECT_TRUE(animation.GetAnimator()->IsEnabled());

    // Here the settings arrive after the handler and the walker. The checks follow without a step,
    // so the load itself must reach the handler; picking the value up at the next frame would be
    // too late.
    GameSettings& settings = LoadSettings(false);
    EXPECT_TRUE(handler.HasSetting());
    EXPECT_FALSE(animation.GetAnimator()->IsEnabled()) << "the loaded setting is applied at once";
    settings.Animations().Set(true);
    EXPECT_TRUE(animation.GetAnimator()->IsEnabled()) << "and followed from then on";
}

TEST_F(VisitorAnimationTest, ADisabledHandlerIgnoresChangesAndADestroyedVisitorLeavesTheList) {
    GameSettings& settings = LoadSettings(true);
    VisitorsAnimatorHandler& handler = AddHandler();
    auto& kept = AddAnimatedVisitor<SingleVisitorAnimation>("Kept", Places::StreetWest);
    auto& gone = AddAnimatedVisitor<SingleVisitorAnimation>("Gone", Places::StreetEast);
    Driver.Step();
    ASSERT_EQ(handler.Count(), 2u);

    // The node is removed at the end of the frame, so a step is needed before the count is read.
    Engine::Destroy(gone.GetNode());
    Driver.Step();
    EXPECT_EQ(handler.Count(), 1u);

    handler.SetEnabled(false);
    settings.Animations().Set(false);
    EXPECT_TRUE(kept.GetAnimator()->IsEnabled()) << "a disabled handler does not listen";
    handler.SetEnabled(true);
    // The setting already holds false from the time the handler was disabled, so it goes through
    // true first to make the last Set a real change.
    settings.Animations().Set(true);
    settings.Animations().Set(false);
    EXPECT_FALSE(kept.GetAnimator()->IsEnabled());
}

} // namespace
