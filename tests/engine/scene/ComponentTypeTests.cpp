/*
 * Checks what the engine derives from a component's C++ type: its readable names and the sets of
 * callbacks it overrides or declares. The classes in Shop::Checkout are samples for
 * ComponentTypeOf, and their empty callback bodies matter just by being there.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace Shop::Checkout {

class Till : public Engine::Component {
public:
    void Update() override {}
    void OnEnable() override {}
};

// Inherits two callbacks from Till and adds one, which makes Overrides and Declares differ.
class SelfServiceTill : public Till {
public:
    void LateUpdate() override {}
};

template <typename T>
class Holder : public Engine::Component {};

} // namespace Shop::Checkout

namespace {

// Cuts at the last :: that stands outside angle brackets and parentheses. In A::B<C::D<E::F>,
// G::H> that is the one after A, so the template arguments stay whole; in Outer::Inner(int)::Local
// it is the one after the parameter list.
TEST(ComponentType, UnqualifiedNamesDropNamespacesButKeepTemplateArguments) {
    struct Case {
        const char* Qualified;
        const char* Expected;
    };
    const Case cases[] = {
        {"TimerTicker", "TimerTicker"},
        {"Zelt::Time::Timer::TimerTicker", "TimerTicker"},
        {"Zelt::Common::SingletonBehaviour<Foo::Bar>", "SingletonBehaviour<Foo::Bar>"},
        {"A::B<C::D<E::F>, G::H>", "B<C::D<E::F>, G::H>"},
        {"(anonymous namespace)::Recorder", "Recorder"},
        {"Outer::Inner(int)::Local", "Local"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::Detail::UnqualifiedName(c.Qualified), c.Expected) << "from " << c.Qualified;
    }
}

TEST(ComponentType, TypeInfoNamesTheTypeAndItsCallbacks) {
    using Engine::Callback;
    const Engine::ComponentTypeInfo& till = Engine::ComponentTypeOf<Shop::Checkout::Till>();
    EXPECT_EQ(till.QualifiedName, "Shop::Checkout::Till");
    EXPECT_EQ(till.Name, "Till");
    EXPECT_EQ(till.Overrides, Callback::Update | Callback::OnEnable);
    // Till derives straight from Component, so whatever it overrides it also declares itself.
    EXPECT_EQ(till.Declares, till.Overrides);

    const Engine::ComponentTypeInfo& self = Engine::ComponentTypeOf<Shop::Checkout::SelfServiceTill>();
    EXPECT_EQ(self.Overrides, Callback::Update | Callback::OnEnable | Callback::LateUpdate);
    EXPECT_EQ(self.Declares, static_cast<std::uint32_t>(Callback::LateUpdate)) << "inherited ones are not declared";

    const Engine::ComponentTypeInfo& holder = Engine::ComponentTypeOf<Shop::Checkout::Holder<Shop::Checkout::Till>>();
    EXPECT_EQ(holder.Name, "Holder<Shop::Checkout::Till>");
    // Holder overrides nothing, and the callbacks of Till, its template argument, must not leak
    // into its own set.
    EXPECT_EQ(holder.Overrides, 0u);
}

} // namespace
