/*
 * Mirrors the enabled colliders as Bullet bodies, steps them and carries the results back to the
 * scene. A step applies forces to velocities, reads the nodes into Bullet, simulates in substeps
 * while gathering contacts, writes poses and velocities back, and last raises events for contacts
 * that differ from the step before. Ray casts share the reading stage, so they see nodes moved
 * since the last step. The scene remains the authority: Bullet's bodies are brought into line with
 * it before each use.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

constexpr float kGravity = 9.81F;
// Bullet takes a mass of 0 to mean a body that never moves, and forces are divided by the mass, so
// a driven body needs a little.
constexpr float kLeastMass = 0.001F;
constexpr float kLeastHalfSize = 0.001F;
constexpr float kTouchDistance = 0.002F;
constexpr float kScaleTolerance = 0.0001F;

// Short enough that a thrown ball cannot pass through a thin target.
constexpr int kSubsteps = 4;

// Bullet's own pools hold 4,096 contacts and as many of their algorithms, 4 MB, while a scene here has a few
// dozen colliders; past a pool, Bullet allocates what it needs.
constexpr int kPooledContacts = 256;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    // A node scaled to zero would otherwise give a shape without extent.
    const Vec3 half = glm::max(shape.halfSize, Vec3(kLeastHalfSize));
    if (shape.kind == ColliderShape::Kind::Box) {
        return std::make_unique<btBoxShape>(ToBullet(half));
    }
    if (shape.kind == ColliderShape::Kind::Capsule && half.y > half.x) {
        // Bullet wants the length between the caps' centres, not the full height. Half sizes of
        // 0.5 and 1 give 2 * (1 - 0.5) = 1, and the caps add the other 1. Without any such length
        // the capsule becomes the sphere below.
        return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    }
    return std::make_unique<btSphereShape>(half.x);
}

Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

// Bullet keeps contact points for shapes that are merely close, so a manifold alone proves
// nothing. An impulse also counts, as a fast bounce may have parted the shapes again.
bool Touches(const btPersistentManifold& manifold) {
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        if (point.getDistance() <= kTouchDistance || point.getAppliedImpulse() > 0) {
            return true;
        }
    }
    return false;
}

void Tell(Handle<Collider> listener, Handle<Collider> other, Event<Handle<Collider>> Collider::* event) {
    // Tested for each call, because a listener told earlier may have destroyed either collider.
    if (listener && other) {
        Guard("A contact", [&] { ((*listener).*event)(other); });
    }
}

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return sizes;
}

}  // namespace

// The world holds pointers to the other members, so it is declared last and thus destroyed first.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// One collider inside Bullet.
class PhysicsWorld::Proxy {
public:
    Proxy(btDiscreteDynamicsWorld& world, Collider& collider) : world(world), collider(collider) {}
    ~Proxy() { Withdraw(); }

    bool IsFor(const Collider& other) const { return &collider == &other; }

    void ReadFromScene() {
        const Node& node = *collider.GetNode();
        const Vec3 position = node.TransformPoint(collider.center);
        driver = FindDriver(node);
        // Bullet must not see NaN or infinity. The body leaves the world, and is rebuilt once the
        // position is finite again.
        if (!IsFinite(position)) {
            Withdraw();
            return;
        }
        // A mirrored node has a negative scale, which would give negative sizes.
        const ColliderShape wanted = collider.ShapeAt(glm::abs(node.WorldScale()));
        // Without a driver the mass is 0, which makes the body static.
        const float wantedMass = driver ? std::max(driver->mass, kLeastMass) : 0;
        // A trigger has no contact response, so equal flags mean the body is out of date. The
        // tolerance keeps rounding in a turning node's scale from causing rebuilds.
        if (!body || wantedMass != mass || collider.isTrigger == body->hasContactResponse() ||
            glm::distance(wanted.halfSize, halfSize) > kScaleTolerance) {
            Rebuild(wanted, wantedMass);
        }
        const Quat turn = node.Rotation();
        const btTransform transform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(position));
        if (!(transform == body->getWorldTransform())) {
            body->setCenterOfMassTransform(transform);
            // The broadphase keeps its own boxes; a ray cast before the next step would otherwise
            // look in the old place.
            world.updateSingleAabb(body.get());
        }
        // Comes after any rebuild, since a new body starts at rest.
        if (driver) {
            ReadMotion();
        }
    }

    void WriteToScene() {
        if (!driver || !body) {
            return;
        }
        Node& node = *collider.GetNode();
        const btQuaternion turn = body->getOrientation();
        // The rotation goes first because the offset depends on it. With the centre at (0, 1, 0),
        // a node turned upside down has the offset (0, -1, 0), so a body at height 5 puts the node
        // at 6.
        node.SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
        const Vec3 offset = node.TransformPoint(collider.center) - node.Position();
        node.SetPosition(FromBullet(body->getCenterOfMassPosition()) - offset);
        driver->velocity = FromBullet(body->getLinearVelocity());
        driver->angularVelocity = FromBullet(body->getAngularVelocity());
    }

private:
    Handle<Rigidbody> FindDriver(const Node& node) const {
        const Handle<Rigidbody> found = node.Get<Rigidbody>();
        // Only the node's first collider drives it; several would write back competing poses.
        const bool drives = found && found->IsActiveAndEnabled() && node.Get<Collider>().Get() == &collider;
        return drives ? found : nullptr;
    }

    void ReadMotion() {
        body->setLinearVelocity(ToBullet(driver->velocity));
        body->setAngularVelocity(ToBullet(driver->freezeRotation ? Vec3() : driver->angularVelocity));
        // Clearing the spin alone would last until the next contact; a factor of 0 also stops
        // contacts from turning the body.
        body->setAngularFactor(driver->freezeRotation ? 0.0F : 1.0F);
        body->setDamping(0, driver->angularDrag);
        body->setRestitution(driver->bounciness);
    }

    void Rebuild(const ColliderShape& wanted, float wantedMass) {
        // The old body still points at the old shape, so it must go before the shape is replaced.
        Withdraw();
        halfSize = wanted.halfSize;
        mass = wantedMass;
        shape = MakeShape(wanted);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        // There is no motion state: ReadFromScene sets the pose right after this, and WriteToScene
        // fetches it.
        body = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia);
        body->setUserPointer(&collider);
        // Bullet multiplies the two sides' values, and the moving side is to decide.
        body->setRestitution(1);
        // Bullet puts resting bodies to sleep, and a sleeping one would not react when the scene
        // changes its velocity or moves its support.
        body->setActivationState(DISABLE_DEACTIVATION);
        if (collider.isTrigger) {
            // Contacts are still found, which the trigger events rely on, but they push nothing.
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        world.addRigidBody(body.get());
    }

    void Withdraw() {
        if (body) {
            world.removeRigidBody(body.get());
            body.reset();
        }
    }

    btDiscreteDynamicsWorld& world;
    Collider& collider;
    Handle<Rigidbody> driver;
    Vec3 halfSize;
    float mass = 0;
    // Declared before the body that points at it, so it is destroyed after it.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
};

// Never destroyed: colliders may be disabled as the program exits.
PhysicsWorld& PhysicsWorld::Instance() {
    static auto* world = new PhysicsWorld;
    return *world;
}

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) {
    // `Accelerate` applies gravity, also to bodies that have no collider.
    bullet->world.setGravity({0, 0, 0});
    // Otherwise pushing a body out of the ground gives it speed, and it hops.
    bullet->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    SceneLoop::On(SceneLoop::Phase::Physics).Add(nullptr, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
    // The proxy starts without a body; the next Synchronise builds it.
    proxies.push_back(std::make_unique<Proxy>(bullet->world, collider));
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase_if(proxies, [&](const auto& proxy) { return proxy->IsFor(collider); });
}

void PhysicsWorld::Add(Rigidbody& body) {
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    bodies.RemoveAll([&](const Handle<Rigidbody>& known) { return !known || known.Get() == &body; });
}

List<RaycastHit> PhysicsWorld::Cast(Vec3 from, Vec3 to, std::uint32_t layerMask) {
    Synchronise();
    // Collects all hits, not just the closest, so that a collider on an excluded layer cannot hide
    // one behind it. The hits come unsorted.
    btCollisionWorld::AllHitsRayResultCallback found(ToBullet(from), ToBullet(to));
    bullet->world.rayTest(ToBullet(from), ToBullet(to), found);
    List<RaycastHit> hits;
    for (int index = 0; index < found.m_collisionObjects.size(); ++index) {
        Collider* collider = ColliderOf(found.m_collisionObjects[index]);
        const Handle<Node> node = collider->GetNode();
        const Vec3 point = FromBullet(found.m_hitPointWorld[index]);
        if (Layers::MaskOf(node->Layer()) & layerMask) {
            const Vec3 normal = FromBullet(found.m_hitNormalWorld[index]);
            hits.push_back({collider, node, point, normal, glm::distance(from, point)});
        }
    }
    return hits;
}

void PhysicsWorld::Step() {
    // Contacts left over after the last body is gone still need one more step, which reports the
    // trigger exits.
    if (bodies.empty() && contacts.empty()) {
        return;
    }
    for (const Handle<Rigidbody>& body : bodies) {
        // Runs before Synchronise, which hands the new velocities to Bullet.
        Accelerate(*body);
    }
    Synchronise();
    std::swap(contacts, earlierContacts);
    contacts.clear();
    for (int substep = 0; substep < kSubsteps; ++substep) {
        // With 0 as the second argument, Bullet advances by exactly the time given instead of
        // dividing it into its own fixed steps.
        bullet->world.stepSimulation(Time::kFixedStep / kSubsteps, 0);
        // Gathered after each substep, so a touch that begins and ends within one step is not
        // missed.
        CollectContacts();
    }
    for (const auto& proxy : proxies) {
        proxy->WriteToScene();
    }
    // Comes last so that listeners see the new poses, and because they may enable or disable
    // colliders, which changes the list of proxies looped over above.
    ReportContacts();
}

void PhysicsWorld::Accelerate(Rigidbody& body) {
    const Vec3 pull = body.useGravity ? -kUp * kGravity : Vec3();
    // Taking the force also clears it, so it acts for one step: 10 on a mass of 2 adds an
    // acceleration of 5.
    const Vec3 push = std::exchange(body.pendingForce, {}) / std::max(body.mass, kLeastMass);
    body.velocity += (pull + push) * Time::kFixedStep;
    if (!IsFinite(body.velocity)) {
        body.velocity = {};
    }
    Node& node = *body.GetNode();
    const Handle<Collider> collider = node.Get<Collider>();
    // Bullet moves a body that has an active collider; moving it here as well would count the
    // velocity twice.
    if (!collider || !collider->IsActiveAndEnabled()) {
        node.SetPosition(node.Position() + body.velocity * Time::kFixedStep);
    }
}

void PhysicsWorld::Synchronise() {
    for (const auto& proxy : proxies) {
        proxy->ReadFromScene();
    }
}

void PhysicsWorld::CollectContacts() {
    for (int index = 0; index < bullet->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *bullet->dispatcher.getManifoldByIndexInternal(index);
        Collider* first = ColliderOf(manifold.getBody0());
        Collider* second = ColliderOf(manifold.getBody1());
        const bool isTrigger = first->isTrigger || second->isTrigger;
        // Ordering the pair by address makes A with B equal to B with A. The trigger flag is part
        // of the comparison, so a touching collider that becomes a trigger counts as a new
        // contact.
        const Contact contact{std::min(first, second), std::max(first, second), isTrigger};
        if (Touches(manifold) && !contacts.Contains(contact)) {
            contacts.push_back(contact);
        }
    }
}

void PhysicsWorld::ReportContacts() {
    for (const Contact& contact : contacts) {
        if (!earlierContacts.Contains(contact)) {
            const auto event = contact.isTrigger ? &Collider::onTriggerEnter : &Collider::onCollisionEnter;
            Tell(contact.first, contact.second, event);
            Tell(contact.second, contact.first, event);
        }
    }
    for (const Contact& contact : earlierContacts) {
        // Only triggers have an exit event; a solid contact ends silently.
        if (contact.isTrigger && !contacts.Contains(contact)) {
            Tell(contact.first, contact.second, &Collider::onTriggerExit);
            Tell(contact.second, contact.first, &Collider::onTriggerExit);
        }
    }
}

}  // namespace wm
