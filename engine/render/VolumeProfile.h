#pragma once
// The settings of a post-processing volume: a list of effect components in the order they were added,
// each with its own switch. Any module may add its own kinds of component.

#include <memory>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Object.h"
#include "engine/render/VolumeComponent.h"

namespace engine {

class VolumeProfile : public Object {
public:
    explicit VolumeProfile(std::string name = {}) : Object(std::move(name)) {}

    // Adds a component of kind T, or returns the one already there.
    template <class T>
    T* Add() {
        if (T* found = TryGet<T>()) return found;
        components_.push_back(std::make_unique<T>());
        return static_cast<T*>(components_.back().get());
    }
    // The component of kind T, or none when the profile lacks it.
    template <class T>
    T* TryGet() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // A profile asset: {"components": [{"type": "Bloom", "intensity": 0.4, ...}, ...]} with the kinds
    // registered as `VolumeComponent`; none, with the reason, when it has another shape or names an
    // unknown kind.
    static std::unique_ptr<VolumeProfile> Read(std::string name, const Json& j, std::string& error);
    void Add(std::unique_ptr<VolumeComponent> component) { components_.push_back(std::move(component)); }
    const std::vector<std::unique_ptr<VolumeComponent>>& components() const { return components_; }

private:
    std::vector<std::unique_ptr<VolumeComponent>> components_;
};

}  // namespace engine
