#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, engine::Transform)

namespace engine {

Transform::~Transform() = default;

void Transform::MarkStale() {
    poseStale_ = true;
    for (auto& c : children_) c->transform()->Moved();
}

void Transform::LocalChanged() {
    inverseStale_ = true;
    unitScale_ = localScale_.x == 1 && localScale_.y == 1 && localScale_.z == 1;
    plainRotation_ =
        localRotation_.w == 1 && localRotation_.x == 0 && localRotation_.y == 0 && localRotation_.z == 0;
    shiftOnly_ = unitScale_ && plainRotation_ && !std::signbit(localPosition_.x) &&
                 !std::signbit(localPosition_.y) && !std::signbit(localPosition_.z);
}

namespace {
// Cheap tests that may say no to some points that pass, never yes to one that fails (those take the full
// formula, which is right for every point): a sum or product of the components is finite only when every
// component is, and a finite non-zero product has no zero among them.
bool Finite(const Vector3& v) { return std::isfinite(v.x + v.y + v.z); }
bool FiniteNonZero(const Vector3& v) {
    float product = v.x * v.y * v.z;
    return std::isfinite(product) && product != 0;
}
}  // namespace

// One level of TransformPoint: rotation * (scale * p) + position. Under a shift-only level that is p +
// position to the last bit for finite p: scaling by exact ones changes nothing, turning by a rotation with
// zero axis part adds only zeros (so a non-zero component stays, a zero one stays a zero of some sign), and
// adding a position component with no negative zero then gives the same as adding it to p itself (a zero
// plus a positive zero is a positive zero whatever its sign). Non-finite points take the full formula,
// which spreads their infinities into NaNs.
Vector3 Transform::ToParent(const Vector3& p) const {
    if (shiftOnly_ && Finite(p)) return p + localPosition_;
    return localRotation_ * (localScale_ * p) + localPosition_;
}

// One level of InverseTransformPoint: unturn, then divide by the scale. The inverse rotation is kept until
// the next change, worked out by the same call. Unturning by a plain rotation leaves finite non-zero
// components as they are (only the sign of a zero could change, so zeros take the full formula), and
// dividing by an exact one changes nothing.
Vector3 Transform::FromParent(const Vector3& inParent) const {
    Vector3 shifted = inParent - localPosition_;
    Vector3 unrotated = shifted;
    if (!plainRotation_ || !FiniteNonZero(shifted)) {
        if (inverseStale_) {
            inverseLocalRotation_ = glm::inverse(localRotation_);
            inverseStale_ = false;
        }
        unrotated = inverseLocalRotation_ * shifted;
    }
    if (unitScale_) return unrotated;
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0,
            localScale_.y != 0 ? unrotated.y / localScale_.y : 0,
            localScale_.z != 0 ? unrotated.z / localScale_.z : 0};
}

// Works the pose out exactly as walking the chain would, so a cached read equals a fresh one.
void Transform::RefreshPose() const {
    if (parent_) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
    }
    poseStale_ = false;
    ++poseVersion_;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 v = p;
    for (const Transform* t = this; t; t = t->parent_) v = t->ToParent(v);
    return v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // From the root down; a chain deeper than the list starts from its upper part worked out first.
    const Transform* chain[16];
    int n = 0;
    const Transform* t = this;
    for (; t && n < 16; t = t->parent_) chain[n++] = t;
    Vector3 v = t ? t->InverseTransformPoint(p) : p;
    while (n > 0) v = chain[--n]->FromParent(v);
    return v;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 local = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    Vector3 u = glm::inverse(localRotation_) * inParent;
    return {localScale_.x != 0 ? u.x / localScale_.x : 0, localScale_.y != 0 ? u.y / localScale_.y : 0,
            localScale_.z != 0 ? u.z / localScale_.z : 0};
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - position();
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(math::LookRotation(d, up));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index]->transform();
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        for (int i = 0; i < parent_->childCount(); ++i)
            if (parent_->children_[i].get() == gameObject()) return i;
        return -1;
    }
    Scene* s = gameObject()->scene();
    if (!s) return 0;
    auto roots = s->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    if (Transform* p = parent_) {
        p->Attach(Detach(), index);
    } else if (Scene* s = self->rootScene_) {
        s->AddRoot(s->TakeRoot(self), index);
    }
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : t->children_)
            if (c->name() == part) {
                next = c->transform();
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

std::unique_ptr<GameObject> Transform::Detach() {
    GameObject* self = gameObject();
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == self; });
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        parent_ = nullptr;
        Moved();
        return owned;
    }
    if (Scene* s = self->rootScene_) return s->TakeRoot(self);
    return nullptr;
}

void Transform::Attach(std::unique_ptr<GameObject> child, int index) {
    child->transform_->parent_ = this;
    child->transform_->Moved();
    child->rootScene_ = nullptr;
    if (index < 0 || index > childCount())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: cannot move an object under its own child");
        return;
    }
    Vector3 p = position();
    Quaternion q = rotation();
    Scene* scene = gameObject()->scene();
    auto owned = Detach();
    if (!owned) {
        Log::Error("SetParent: '" + gameObject()->name() + "' has no owner to move from");
        return;
    }
    if (parent) {
        parent->Attach(std::move(owned));
    } else {
        if (!scene) scene = SceneManager::GetActiveScene();
        scene->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(q);
    }
    gameObject()->RefreshLive();
}

void Transform::Fields(FieldVisitor& v) {
    // The visitor may write the values (a load, a clone) without going through the setters.
    Moved();
    v("localPosition", localPosition_);
    v("localRotation", localRotation_);
    v("localScale", localScale_);
    LocalChanged();
}

}  // namespace engine
