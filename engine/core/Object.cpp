/*
 * Gives each object its number and the shared anchor that tells handles when it is gone; the named
 * constructor delegates to the default one for both.
 */
#include "engine/core/Object.h"

#include <typeindex>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {
int NextId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : id_(NextId()), anchor_(std::make_shared<ObjectAnchor>()) { anchor_->object = this; }
Object::Object(std::string name) : Object() { name_ = std::move(name); }
Object::~Object() { anchor_->object = nullptr; }

std::string_view Object::TypeName() const { return TypeRegistry::NameOf(typeid(*this)); }

}  // namespace engine
