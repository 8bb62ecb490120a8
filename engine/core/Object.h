#pragma once
// Base of everything the engine can hand out by reference (objects, components, assets), and the weak,
// checked handle that reads as none once its object is gone.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

// Shared between an object and the handles to it; the object clears it when it is destroyed.
struct ObjectAnchor {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return id_; }
    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }

    // The registered class name of this object's dynamic type, or empty when it is not registered.
    std::string_view TypeName() const;

private:
    std::string name_;
    int id_;
    std::shared_ptr<ObjectAnchor> anchor_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object), anchor_(object ? object->anchor() : nullptr) {}

    T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { *this = Handle(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace engine
