/*
 * Simulates the ground plane with Box2D: world x and z become its x and y, and angles change sign.
 * Colliders and the Rigidbody of one node share a PhysicsBody record, which outlives the Box2D
 * body it points to. A step refilters fixtures if the layers changed, takes moved nodes into the
 * bodies, steps Box2D, writes the results back to the nodes, then finds the trigger pairs and
 * raises their events. The order matters: pairs are tested at the final positions, and handlers
 * run once Box2D has finished, so they may add or remove bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/TriggerPairs.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Node.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace Detail {

// One simulated body: a node with enabled colliders, an enabled Rigidbody, or both.
struct PhysicsBody {
    Node* Owner = nullptr;
    // Set except between DestroyBody and the CreateBody that follows it, so the rest of the code
    // uses it unchecked.
    b2Body* Body = nullptr;
    Rigidbody* Rigid = nullptr;
    // The enabled colliders of the node and their fixtures, side by side.
    std::vector<Collider*> Colliders;
    // Entry i belongs to Colliders[i], so both lists must grow and shrink together. An entry is
    // nullptr only until CreateFixture fills it.
    std::vector<b2Fixture*> Fixtures;
    // The node's world transform as the body last took it or gave it.
    Vector3 SyncedPosition;
    Quaternion SyncedRotation;
    Vector3 SyncedScale = Vector3::One();
    Vector3 SyncedScaleProduct = Vector3::One();
    // In radians and in Box2D's direction. After a step it takes over the body's own angle, which
    // may go beyond a full turn.
    float SyncedAngle = 0.0f;
    // The record's place in Bodies, which lets RemoveIfUnused take it out without a search.
    std::size_t Index = 0;
};

} // namespace Detail

using Detail::PhysicsBody;

namespace {

bool g_debugDraw = true;

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Box2D needs shapes with an area: thinner ones are widened to this.
constexpr float MinimumExtent = 0.01f;
// Scales read back from rotated nodes wobble in the last bits; only real changes rebuild shapes.
constexpr float ScaleTolerance = 1e-4f;
constexpr int CircleSegments = 24;
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

constexpr Color TriggerColor{1.0f, 0.8f, 0.1f};
constexpr Color StaticColor{0.6f, 0.6f, 0.6f};
constexpr Color DynamicColor{0.2f, 0.9f, 0.3f};
constexpr Color KinematicColor{0.3f, 0.6f, 1.0f};

// The turn about the vertical axis in radians, positive from +z towards +x.
float YawOf(Quaternion rotation) {
    const Vector3 forward = rotation * Vector3::Forward();
    if (forward.x * forward.x + forward.z * forward.z > 1e-8f) {
        return std::atan2(forward.x, forward.z);
    }
    // Looking straight up or down: the right axis still lies in the ground plane.
    const Vector3 right = rotation * Vector3::Right();
    // With no turn the right axis is +x, which gives atan2(0, 1) = 0. After a quarter turn it is
    // -z, which gives atan2(1, 0), or 90 degrees.
    return std::atan2(-right.z, right.x);
}

// Box2D turns counter-clockwise from x towards y, which is from +x towards +z: against the yaw.
float AngleOf(Quaternion rotation) { return -YawOf(rotation); }

// The tolerance is relative for components above 1 and absolute below: 100 against 100.005 counts
// as equal (the limit is 0.01), 1 against 1.001 as changed.
bool ScaleChanged(Vector3 a, Vector3 b) {
    const auto differs = [](float x, float y) {
        return std::fabs(x - y) > ScaleTolerance * std::max(1.0f, std::max(std::fabs(x), std::fabs(y)));
    };
    return differs(a.x, b.x) || differs(a.y, b.y) || differs(a.z, b.z);
}

// The local scales multiplied up the parent chain: cheap to read, and it changes whenever a
// scale along the chain does, so the lossy scale is only worked out again when it or the
// world rotation has changed.
Vector3 ScaleProduct(const Node& node) {
    Vector3 product = node.LocalScale();
    for (const Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        product = Vector3::Scale(product, parent->LocalScale());
    }
    return product;
}

Collider& ColliderOf(const b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

b2BodyType TypeOf(const Rigidbody* rigidbody) {
    if (rigidbody == nullptr) {
        return b2_staticBody;
    }
    switch (rigidbody->Type()) {
    case RigidbodyType::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType::Static:
        break;
    }
    return b2_staticBody;
}

// Layers decide which fixtures meet; the bits of Box2D's own filter are too few for 32 layers.
class LayerFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        // The shift needs a layer from 0 to 31, which Collider::SetLayer and Collider::OnEnable
        // see to. The matrix is symmetric, so either fixture may come first.
        const int layerB = ColliderOf(*fixtureB).Layer();
        return (PhysicsLayers::Mask(ColliderOf(*fixtureA).Layer()) & (std::uint32_t{1} << layerB)) != 0;
    }
};

} // namespace

struct PhysicsWorld::Impl {
    // There is no gravity, since the plane is the ground; the height of a node is not simulated.
    b2World World{b2Vec2(0.0f, 0.0f)};
    LayerFilter Filter;
    std::vector<std::unique_ptr<PhysicsBody>> Bodies;
    // Used for lookups only. Loops go over Bodies, so the order of the hash table has no effect on
    // the simulation.
    std::unordered_map<const Node*, PhysicsBody*> ByNode;
    TriggerPairs Pairs;
    std::uint64_t NextSerial = 0;
    // The matrix version the fixtures were last filtered with; Step compares it with the current
    // one.
    std::uint64_t LayersVersion = PhysicsLayers::Version();
    bool Stepping = false;

    PhysicsBody& BodyFor(Node& node);
    void CreateBody(PhysicsBody& record);
    void DestroyBody(PhysicsBody& record);
    void RebuildBody(PhysicsBody& record) {
        DestroyBody(record);
        CreateBody(record);
    }
    void CreateFixture(PhysicsBody& record, std::size_t index);
    void ApplyMass(PhysicsBody& record);
    void RemoveIfUnused(PhysicsBody& record);
    void SyncFromNodes();
    void SyncToNodes();
    void FindPairs();
    void DrawDebug() const;
};

// Finds the node's record or makes one from its present transform. A new record starts with a
// static body without fixtures; the Attach that asked for it adds the collider or the Rigidbody.
PhysicsBody& PhysicsWorld::Impl::BodyFor(Node& node) {
    if (auto it = ByNode.find(&node); it != ByNode.end()) {
        return *it->second;
    }
    auto record = std::make_unique<PhysicsBody>();
    record->Owner = &node;
    record->Index = Bodies.size();
    record->SyncedPosition = node.Position();
    record->SyncedRotation = node.Rotation();
    record->SyncedScale = node.LossyScale();
    record->SyncedScaleProduct = ScaleProduct(node);
    record->SyncedAngle = AngleOf(record->SyncedRotation);
    // The record lives on the heap, so this reference and the pointers in ByNode and in the
    // components stay valid when Bodies grows or is reordered.
    PhysicsBody& made = *record;
    Bodies.push_back(std::move(record));
    ByNode.emplace(&node, &made);
    CreateBody(made);
    return made;
}

// Builds the Box2D body from the Synced values and the velocities stored in the Rigidbody, then a
// fixture for each collider. A former body must have gone through DestroyBody first, which is what
// stores those velocities.
void PhysicsWorld::Impl::CreateBody(PhysicsBody& record) {
    b2BodyDef def;
    def.type = TypeOf(record.Rigid);
    def.position.Set(record.SyncedPosition.x, record.SyncedPosition.z);
    def.angle = record.SyncedAngle;
    // A sleeping body is not checked against shapes that appear around it.
    def.allowSleep = false;
    if (record.Rigid != nullptr) {
        def.fixedRotation = record.Rigid->_freezeRotation;
        def.linearVelocity.Set(record.Rigid->_velocity.x, record.Rigid->_velocity.z);
        def.angularVelocity = record.Rigid->_freezeRotation ? 0.0f : -record.Rigid->_angularVelocity;
    }
    record.Body = World.CreateBody(&def);
    for (std::size_t i = 0; i < record.Colliders.size(); ++i) {
        CreateFixture(record, i);
    }
    ApplyMass(record);
}

void PhysicsWorld::Impl::DestroyBody(PhysicsBody& record) {
    if (record.Body == nullptr) {
        return;
    }
    // A static body is skipped so that its velocity does not overwrite the stored one. When a
    // Rigidbody joins a node that had none, the body destroyed here is static, and the velocity
    // set beforehand survives into the new body.
    if (record.Rigid != nullptr && record.Body->GetType() != b2_staticBody) {
        // Kept for the body made next, or for reading while there is none.
        const b2Vec2 velocity = record.Body->GetLinearVelocity();
        record.Rigid->_velocity = {velocity.x, 0.0f, velocity.y};
        record.Rigid->_angularVelocity = -record.Body->GetAngularVelocity();
    }
    World.DestroyBody(record.Body);
    record.Body = nullptr;
    // Box2D frees the fixtures with their body. The list keeps its length, because CreateBody
    // fills the same slots by index.
    std::fill(record.Fixtures.begin(), record.Fixtures.end(), nullptr);
}

// Makes the fixture of one collider with the scale built into the shape, as Box2D bodies have no
// scale. The slot must be empty: a fixture still in it has to be destroyed by the caller.
void PhysicsWorld::Impl::CreateFixture(PhysicsBody& record, std::size_t index) {
    Collider& collider = *record.Colliders[index];
    const ColliderShape shape = collider.Shape();
    const Vector3 scale = record.SyncedScale;
    // The centre keeps the sign of the scale, so a mirrored node mirrors the offset, while the
    // extents below use absolute values.
    const b2Vec2 center(shape.Center.x * scale.x, shape.Center.z * scale.z);

    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.ShapeKind == ColliderShape::Kind::Box) {
        // A size of 2 under a scale of -3 gives a half extent of 3; a size of 0 gives 0.005.
        const float halfX = std::max(std::fabs(shape.Size.x * scale.x), MinimumExtent) * 0.5f;
        const float halfZ = std::max(std::fabs(shape.Size.z * scale.z), MinimumExtent) * 0.5f;
        box.SetAsBox(halfX, halfZ, center, 0.0f);
        // Box2D keeps solid boxes a skin of 1 cm apart, which steadies resting contacts. A
        // trigger needs none: without it, it reports exactly the outline it is given.
        if (collider.IsTrigger()) {
            box.m_radius = 0.0f;
        }
        def.shape = &box;
    } else {
        // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 under x 2 and
        // z 1 becomes 1.
        const float scaleXZ = std::max(std::fabs(scale.x), std::fabs(scale.z));
        circle.m_radius = std::max(std::fabs(shape.Radius) * scaleXZ, MinimumExtent * 0.5f);
        circle.m_p = center;
        def.shape = &circle;
    }
    // The density only has to be above zero: ApplyMass later scales the result to the mass of the
    // Rigidbody.
    def.density = 1.0f;
    def.friction = 0.0f;
    def.restitution = 0.0f;
    def.isSensor = collider.IsTrigger();
    // ColliderOf reads this pointer back, so the fixture must be destroyed before the collider is.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // Box2D copies the shape, so the local box and circle need not outlive this call.
    record.Fixtures[index] = record.Body->CreateFixture(&def);
}

// Must run after each change to the fixtures of a dynamic body, because Box2D then works out the
// mass from the areas by itself. Other body types have no use for a mass.
void PhysicsWorld::Impl::ApplyMass(PhysicsBody& record) {
    if (record.Body->GetType() != b2_dynamicBody) {
        return;
    }
    // The shapes give the centre and the spread of the mass; the Rigidbody gives the amount.
    b2MassData data;
    // Sums up the fixtures at density 1, whatever mass was set before.
    record.Body->ResetMassData();
    record.Body->GetMassData(&data);
    const float mass = record.Rigid->_mass;
    if (data.mass > 0.0f) {
        // A box of 2 by 1 weighs 2 at density 1; with a mass of 10 its inertia is multiplied by 5.
        // Without fixtures the mass is 0 and the division is skipped.
        data.I *= mass / data.mass;
    }
    data.mass = mass;
    record.Body->SetMassData(&data);
}

// Deletes the record once neither a Rigidbody nor a collider needs it. The reference passed in is
// dangling afterwards.
void PhysicsWorld::Impl::RemoveIfUnused(PhysicsBody& record) {
    if (record.Rigid != nullptr || !record.Colliders.empty()) {
        return;
    }
    DestroyBody(record);
    ByNode.erase(record.Owner);
    const std::size_t index = record.Index;
    // The last record moves into the gap and learns its new index. If this record is the last one,
    // it is just popped, which avoids moving it onto itself.
    if (index + 1 != Bodies.size()) {
        Bodies[index] = std::move(Bodies.back());
        Bodies[index]->Index = index;
    }
    Bodies.pop_back();
}

// Takes over what other code did to the nodes since the last step. The comparisons are exact,
// which works because SyncToNodes stores the values it reads back from the node; the engine's own
// writes therefore do not look like moves.
void PhysicsWorld::Impl::SyncFromNodes() {
    for (const auto& owned : Bodies) {
        PhysicsBody& record = *owned;
        const Node& node = *record.Owner;
        const Vector3 position = node.Position();
        const Quaternion rotation = node.Rotation();
        const bool turned = !(rotation == record.SyncedRotation);
        const Vector3 scaleProduct = ScaleProduct(node);
        // A turn counts too, because the lossy scale of a node under a scaled parent depends on
        // its rotation.
        if (turned || !(scaleProduct == record.SyncedScaleProduct)) {
            record.SyncedScaleProduct = scaleProduct;
            const Vector3 scale = node.LossyScale();
            // The comparison is with the scale the fixtures were built with, so many tiny changes
            // add up until they pass the tolerance.
            if (ScaleChanged(scale, record.SyncedScale)) {
                record.SyncedScale = scale;
                for (std::size_t i = 0; i < record.Colliders.size(); ++i) {
                    record.Body->DestroyFixture(record.Fixtures[i]);
                    CreateFixture(record, i);
                }
                ApplyMass(record);
            }
        }
        if (!turned && position == record.SyncedPosition) {
            continue;
        }
        if (turned) {
            record.SyncedAngle = AngleOf(rotation);
        }
        record.SyncedPosition = position;
        record.SyncedRotation = rotation;
        // This places the body at once instead of moving it there, and leaves its velocity as it
        // is.
        record.Body->SetTransform(b2Vec2(position.x, position.z), record.SyncedAngle);
    }
}

// Writes the simulated motion to the nodes. Components that did not change are left alone, so a
// resting body does not touch its node.
void PhysicsWorld::Impl::SyncToNodes() {
    for (const auto& owned : Bodies) {
        PhysicsBody& record = *owned;
        if (record.Body->GetType() == b2_staticBody) {
            continue;
        }
        Node& node = *record.Owner;
        const b2Vec2 position = record.Body->GetPosition();
        if (position.x != record.SyncedPosition.x || position.y != record.SyncedPosition.z) {
            // The height comes from the node itself, as SyncFromNodes read it before the step.
            node.SetPosition({position.x, record.SyncedPosition.y, position.y});
            // Read back, so that the rounding of a parent's transform does not count as a move.
            record.SyncedPosition = node.Position();
        }
        const float angle = record.Body->GetAngle();
        if (angle != record.SyncedAngle) {
            // Only the turn about the vertical axis changes: the node keeps its tilt.
            const float turn = -(angle - record.SyncedAngle) * DegreesPerRadian;
            // The turn since the last sync is applied in front of the old rotation, about the
            // world's vertical axis. A body angle going from 0 to 0.1 turns the node by about -5.7
            // degrees.
            node.SetRotation(Quaternion::AngleAxis(turn, Vector3::Up()) * record.SyncedRotation);
            record.SyncedRotation = node.Rotation();
            record.SyncedAngle = angle;
        }
    }
}

void PhysicsWorld::Impl::FindPairs() {
    // Box2D marks a contact as touching when it collides shapes at the start of a step, so its
    // flag lags a step behind. The overlap is tested again at the positions the step ended at:
    // a trigger then reports a collider in the step that brought it in. Contacts themselves
    // are up to date, since each step ends by looking for new ones.
    Pairs.BeginScan();
    for (b2Contact* contact = World.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        // Contacts between two solid colliders are Box2D's own business; only those with a trigger
        // make pairs.
        if (!a.IsSensor() && !b.IsSensor()) {
            continue;
        }
        // A contact exists as soon as the bounding boxes meet, so the outlines themselves still
        // have to be tested.
        if (!b2TestOverlap(a.GetShape(), contact->GetChildIndexA(), b.GetShape(), contact->GetChildIndexB(),
                           a.GetBody()->GetTransform(), b.GetBody()->GetTransform())) {
            continue;
        }
        if (a.IsSensor()) {
            Pairs.Add(ColliderOf(a), ColliderOf(b));
        }
        // When both are triggers the pair is added in both directions, so each one reports the
        // other.
        if (b.IsSensor()) {
            Pairs.Add(ColliderOf(b), ColliderOf(a));
        }
    }
    Pairs.EndScan();
}

// Draws from the nodes instead of the bodies, so the shapes also have a height and show moves that
// no step has taken over yet. Extents are drawn as given, without the minimum that CreateFixture
// applies.
void PhysicsWorld::Impl::DrawDebug() const {
    for (const auto& owned : Bodies) {
        const PhysicsBody& record = *owned;
        const Node& node = *record.Owner;
        const Vector3 position = node.Position();
        const Vector3 scale = node.LossyScale();
        const Quaternion turn = Quaternion::AngleAxis(YawOf(node.Rotation()) * DegreesPerRadian, Vector3::Up());
        Color bodyColor = StaticColor;
        if (record.Body->GetType() == b2_dynamicBody) {
            bodyColor = DynamicColor;
        } else if (record.Body->GetType() == b2_kinematicBody) {
            bodyColor = KinematicColor;
        }
        for (const Collider* collider : record.Colliders) {
            const ColliderShape shape = collider->Shape();
            const Color color = collider->IsTrigger() ? TriggerColor : bodyColor;
            const Vector3 center = position + turn * Vector3::Scale(shape.Center, scale);
            if (shape.ShapeKind == ColliderShape::Kind::Box) {
                const Vector3 size{std::fabs(shape.Size.x * scale.x), std::fabs(shape.Size.y * scale.y),
                                   std::fabs(shape.Size.z * scale.z)};
                DebugDraw::WireBox(center, size, color, turn);
                continue;
            }
            const float radius = std::fabs(shape.Radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
            // Starts at angle 0 and goes round in 24 steps of 15 degrees; the last one ends at the
            // full turn and closes the circle.
            Vector3 previous = center + Vector3{radius, 0.0f, 0.0f};
            for (int k = 1; k <= CircleSegments; ++k) {
                const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / CircleSegments;
                const Vector3 next = center + Vector3{radius * std::cos(a), 0.0f, radius * std::sin(a)};
                DebugDraw::Line(previous, next, color);
                previous = next;
            }
        }
    }
}

// --- PhysicsWorld ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(PassKey) : _impl(std::make_unique<Impl>()) {
    // Box2D keeps only a pointer to the filter, so both live in the same Impl, whose address does
    // not change.
    _impl->World.SetContactFilter(&_impl->Filter);
    _impl->Bodies.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (they should not) must not reach into it.
    for (const auto& record : _impl->Bodies) {
        for (Collider* collider : record->Colliders) {
            collider->_world = nullptr;
            collider->_body = nullptr;
        }
        if (record->Rigid != nullptr) {
            record->Rigid->_world = nullptr;
            record->Rigid->_body = nullptr;
        }
    }
}

// The world of the running Runtime, made on first use; nullptr if there is no Runtime.
PhysicsWorld* PhysicsWorld::Current() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (PhysicsWorld* world = runtime->FindService<PhysicsWorld>()) {
        return world;
    }
    return &runtime->AddService(std::make_unique<PhysicsWorld>(PassKey{}));
}

void PhysicsWorld::OnAfterPhysicsStep() { Step(Time::FixedDeltaTime()); }

void PhysicsWorld::OnAfterLateUpdate() {
    if (g_debugDraw && DebugDraw::IsEnabled()) {
        DrawDebug();
    }
}

bool PhysicsWorld::IsDebugDrawEnabled() { return g_debugDraw; }

void PhysicsWorld::SetDebugDraw(bool enabled) { g_debugDraw = enabled; }

// Advances the simulation by one step and raises the trigger events before it returns. Handlers
// that call it again get an InvalidOperationError.
void PhysicsWorld::Step(float seconds) {
    Impl& impl = *_impl;
    if (impl.Stepping) {
        throw InvalidOperationError("PhysicsWorld::Step cannot be called from inside a physics step.");
    }
    // Written as a negation so that NaN is turned away together with zero and negative times.
    if (!(seconds > 0.0f)) {
        return;
    }
    impl.Stepping = true;
    // Clears the flag on the way out even if a handler throws; otherwise each later step would be
    // refused.
    struct StepScope {
        bool& Stepping;
        ~StepScope() { Stepping = false; }
    } scope{impl.Stepping};

    if (impl.LayersVersion != PhysicsLayers::Version()) {
        impl.LayersVersion = PhysicsLayers::Version();
        for (const auto& record : impl.Bodies) {
            for (b2Fixture* fixture : record->Fixtures) {
                // Refilter only marks the fixture. The contacts are dropped or found within
                // World.Step below, so this has to come before it.
                fixture->Refilter();
            }
        }
    }
    impl.SyncFromNodes();
    impl.World.Step(seconds, VelocityIterations, PositionIterations);
    impl.SyncToNodes();
    impl.FindPairs();
    // Box2D is no longer locked here, so handlers may disable or destroy colliders. Stepping is
    // still set, which keeps them from starting another step.
    impl.Pairs.Deliver();
}

void PhysicsWorld::DrawDebug() const { _impl->DrawDebug(); }

std::size_t PhysicsWorld::BodyCount() const { return _impl->Bodies.size(); }

std::size_t PhysicsWorld::OverlapCount() const { return _impl->Pairs.Count(); }

void PhysicsWorld::Attach(Collider& collider) {
    PhysicsBody& record = _impl->BodyFor(collider.GetNode());
    collider._world = this;
    collider._body = &record;
    // Serials count up and are not reused, so a collider that is enabled again gets a new, higher
    // one.
    collider._serial = ++_impl->NextSerial;
    record.Colliders.push_back(&collider);
    // Keeps the two lists equally long; CreateFixture fills the slot.
    record.Fixtures.push_back(nullptr);
    _impl->CreateFixture(record, record.Colliders.size() - 1);
    _impl->ApplyMass(record);
}

// Takes the collider out of its record and drops its trigger pairs, raising their exits if
// `raiseExits` is set. The collider must be attached.
void PhysicsWorld::Detach(Collider& collider, bool raiseExits) {
    PhysicsBody& record = *collider._body;
    const auto it = std::find(record.Colliders.begin(), record.Colliders.end(), &collider);
    const auto index = static_cast<std::size_t>(it - record.Colliders.begin());
    record.Body->DestroyFixture(record.Fixtures[index]);
    record.Colliders.erase(it);
    record.Fixtures.erase(record.Fixtures.begin() + static_cast<std::ptrdiff_t>(index));
    collider._world = nullptr;
    collider._body = nullptr;
    if (record.Rigid == nullptr && record.Colliders.empty()) {
        // Frees the record, so nothing below may use it.
        _impl->RemoveIfUnused(record);
    } else {
        _impl->ApplyMass(record);
    }
    // Comes last because handlers may run here: the lists and the body are consistent again by
    // then. The collider has already left, so its AttachedRigidbody is nullptr for them.
    _impl->Pairs.Forget(collider, raiseExits);
}

// Replaces only the fixture and keeps its slot. The body stays, and with it the position and
// velocity.
void PhysicsWorld::Rebuild(Collider& collider) {
    PhysicsBody& record = *collider._body;
    const auto index = static_cast<std::size_t>(std::find(record.Colliders.begin(), record.Colliders.end(), &collider) -
                                                record.Colliders.begin());
    record.Body->DestroyFixture(record.Fixtures[index]);
    _impl->CreateFixture(record, index);
    _impl->ApplyMass(record);
}

void PhysicsWorld::Attach(Rigidbody& rigidbody) {
    PhysicsBody& record = _impl->BodyFor(rigidbody.GetNode());
    if (record.Rigid != nullptr) {
        Log::Warning("The node \"" + rigidbody.GetNode().Name() +
                     "\" has a Rigidbody already; the one enabled later is ignored.");
        // The ignored Rigidbody gets no _world or _body and does not take over when the first one
        // leaves.
        return;
    }
    rigidbody._world = this;
    rigidbody._body = &record;
    // Set before the rebuild, which reads the type, the velocities and the mass from it.
    record.Rigid = &rigidbody;
    _impl->RebuildBody(record);
}

void PhysicsWorld::Detach(Rigidbody& rigidbody) {
    PhysicsBody& record = *rigidbody._body;
    // The Rigidbody is still linked here, so DestroyBody can store the last velocities in it.
    _impl->DestroyBody(record);
    record.Rigid = nullptr;
    rigidbody._world = nullptr;
    rigidbody._body = nullptr;
    if (record.Colliders.empty()) {
        _impl->RemoveIfUnused(record);
    } else {
        // The remaining colliders stay in the world on a static body, as obstacles where the node
        // is.
        _impl->CreateBody(record);
    }
}

void PhysicsWorld::Rebuild(Rigidbody& rigidbody) {
    PhysicsBody& record = *rigidbody._body;
    b2Body& body = *record.Body;
    // A change of type gets a new body, with the velocities carried over through the Rigidbody.
    // Other changes are applied to the existing one.
    if (body.GetType() != TypeOf(&rigidbody)) {
        _impl->RebuildBody(record);
        return;
    }
    body.SetFixedRotation(rigidbody._freezeRotation);
    // Must follow SetFixedRotation, which makes Box2D work out the mass from the shapes again.
    _impl->ApplyMass(record);
}

// The collider must be attached, which Collider::AttachedRigidbody checks; nullptr means that it
// is static.
Rigidbody* PhysicsWorld::RigidbodyOf(const Collider& collider) const { return collider._body->Rigid; }

Vector3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) const {
    const b2Vec2 velocity = rigidbody._body->Body->GetLinearVelocity();
    return {velocity.x, 0.0f, velocity.y};
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector3 velocity) {
    // The y component is dropped, and Velocity reports it as 0.
    rigidbody._body->Body->SetLinearVelocity(b2Vec2(velocity.x, velocity.z));
}

float PhysicsWorld::AngularVelocity(const Rigidbody& rigidbody) const {
    // The sign changes here and in SetAngularVelocity, because Box2D turns against the yaw.
    return -rigidbody._body->Body->GetAngularVelocity();
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& rigidbody, float radiansPerSecond) {
    rigidbody._body->Body->SetAngularVelocity(-radiansPerSecond);
}

// Forces and accelerations work over the next step, impulses and velocity changes at once. For a
// mass of 2 and a value of 6, Acceleration applies a force of 12, Impulse adds a velocity of 3 and
// VelocityChange adds 6. The y component is ignored.
void PhysicsWorld::AddForce(Rigidbody& rigidbody, Vector3 force, ForceMode mode) {
    b2Body& body = *rigidbody._body->Body;
    const b2Vec2 planar(force.x, force.z);
    switch (mode) {
    case ForceMode::Force:
        body.ApplyForceToCenter(planar, true);
        break;
    case ForceMode::Acceleration:
        body.ApplyForceToCenter(body.GetMass() * planar, true);
        break;
    case ForceMode::Impulse:
        body.ApplyLinearImpulseToCenter(planar, true);
        break;
    case ForceMode::VelocityChange:
        // Unlike the other modes, which Box2D ignores for bodies that are not dynamic, this one
        // also changes the velocity of a kinematic body.
        body.SetLinearVelocity(body.GetLinearVelocity() + planar);
        break;
    }
}

} // namespace Engine
