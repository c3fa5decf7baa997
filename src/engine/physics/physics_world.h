#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"

namespace wm {

class Rigidbody;

/// Bullet's picture of the enabled colliders. It is brought up to date only for a ray cast or while a rigid
/// body exists, so idle colliders cost nothing. For the physics components; game code asks `Physics`.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    List<RaycastHit> Cast(Vec3 from, Vec3 to, std::uint32_t layerMask);

private:
    struct Bullet;
    class Proxy;

    struct Contact {
        bool operator==(const Contact&) const = default;

        Handle<Collider> first;
        Handle<Collider> second;
        bool isTrigger = false;
    };

    PhysicsWorld();

    void Step();
    void Accelerate(Rigidbody& body);
    void Synchronise();
    void CollectContacts();
    void ReportContacts();

    std::unique_ptr<Bullet> bullet;
    std::vector<std::unique_ptr<Proxy>> proxies;
    List<Handle<Rigidbody>> bodies;
    List<Contact> contacts;
    List<Contact> earlierContacts;
};

}  // namespace wm
