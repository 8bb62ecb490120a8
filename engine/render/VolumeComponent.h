#pragma once
// One effect of a post-processing profile: its name (what a volume menu lists and a lookup by name
// finds), its switch, and the copy of its values into the camera's blended stack.

#include <memory>
#include <string>

#include "engine/core/Fields.h"

namespace engine {

class VolumeComponent {
public:
    explicit VolumeComponent(std::string typeName) : name(std::move(typeName)) {}
    virtual ~VolumeComponent() = default;

    std::string name;
    bool active = true;

    // Whether the effect changes the picture at all; an inactive component never does.
    virtual bool IsActive() const { return active; }
    // A copy of this component, for a stack that meets its kind for the first time.
    virtual std::unique_ptr<VolumeComponent> Clone() const = 0;
    // Takes the values of `other`, a component of the same kind.
    virtual void Override(const VolumeComponent& other) = 0;
    // The values a profile asset gives it; kinds add theirs after the switch.
    virtual void Fields(FieldVisitor& v) { v("active", active); }
};

// The usual body of a concrete effect: `class Bloom : public VolumeComponentOf<Bloom> {...}`.
template <class T>
class VolumeComponentOf : public VolumeComponent {
public:
    using VolumeComponent::VolumeComponent;
    std::unique_ptr<VolumeComponent> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    void Override(const VolumeComponent& other) override {
        static_cast<T&>(*this) = static_cast<const T&>(other);
    }
};

}  // namespace engine
