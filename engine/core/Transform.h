#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy itself: the
// parent owns its children, in child-index order.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        LocalChanged();
        Moved();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        LocalChanged();
        Moved();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        LocalChanged();
        Moved();
    }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }

    Vector3 position() const {
        Refresh();
        return worldPosition_;
    }
    Quaternion rotation() const {
        Refresh();
        return worldRotation_;
    }
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * math::Forward(); }
    Vector3 right() const { return rotation() * math::Right(); }
    Vector3 up() const { return rotation() * math::Up(); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vector3& localEulerDegrees) {
        SetLocalRotation(localRotation_ * math::Euler(localEulerDegrees));
    }
    void LookAt(const Vector3& target, const Vector3& up = math::Up());

    // Goes up whenever the world pose is worked out anew after a change here or above, so whoever keeps
    // something made from the pose can tell cheaply whether to make it again.
    uint64_t poseVersion() const {
        Refresh();
        return poseVersion_;
    }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves this object under `parent` (none: a root of its scene), keeping its world pose when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by a "/"-separated path of names, or none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    void Fields(FieldVisitor& v) override;

    // Engine side: ownership moves of the hierarchy.
    std::unique_ptr<GameObject> Detach();
    void Attach(std::unique_ptr<GameObject> child, int index = -1);

private:
    friend class GameObject;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;

    // The world position and rotation as last worked out, kept until this transform or one above it
    // changes: most objects are read far more often than they move. A transform whose pose is stale has
    // stale poses all the way down, so marking stops at the first one already marked.
    void Moved() {
        if (!poseStale_) MarkStale();
    }
    void MarkStale();
    void Refresh() const {
        if (poseStale_) RefreshPose();
    }
    void RefreshPose() const;
    mutable Vector3 worldPosition_{0, 0, 0};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable bool poseStale_ = true;
    mutable uint64_t poseVersion_ = 0;

    // What the local values allow point transforms to leave out, worked out whenever they change: most
    // objects below a car or a scene root neither turn nor scale against their parent. Each shortcut gives
    // the very same floats as the full formula (see Transform.cpp for why).
    void LocalChanged();
    Vector3 ToParent(const Vector3& p) const;
    Vector3 FromParent(const Vector3& inParent) const;
    mutable Quaternion inverseLocalRotation_{1, 0, 0, 0};  // worked out at its first use after a change
    mutable bool inverseStale_ = true;
    bool unitScale_ = true;      // every scale component exactly 1
    bool plainRotation_ = true;  // the rotation exactly (1, 0, 0, 0), zeros of either sign
    bool shiftOnly_ = true;      // both of those, and no position component is a negative zero
};

}  // namespace engine

// Templates and inline calls of GameObject and Component that need every class of the hierarchy complete.
template <class T>
T* engine::GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> engine::GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
}

template <class F>
void engine::GameObject::ForEachInTree(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeSelf_) return;
    f(*this);
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject()->ForEachInTree(includeInactive, f);
}

template <class T>
T* engine::GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}
inline engine::Transform* engine::Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
template <class T>
T* engine::Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
