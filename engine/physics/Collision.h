#pragma once
// What a collision callback is told about a touching pair, seen from the receiving object: the other
// collider, its body and object, the velocity of the other object relative to this one at the moment of
// contact, the contact points and the total impulse of the step. Valid for the duration of the call.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // points from the other collider toward this one
    float separation = 0;     // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

class Collision {
public:
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, or none when it is static
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity{0, 0, 0};
    Vector3 impulse{0, 0, 0};
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace engine
