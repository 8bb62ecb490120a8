#pragma once
// An animator controller as bundles carry it: its parameters, states and transitions as JSON, read by the
// animation module when an animator uses it.

#include <string>
#include <string_view>

#include "engine/core/JsonFields.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatorController : public Object {
public:
    static constexpr std::string_view kAssetClass = "AnimatorController";
    AnimatorController(std::string name, Json definition)
        : Object(std::move(name)), definition_(std::move(definition)) {}
    const Json& definition() const { return definition_; }

private:
    Json definition_;
};

}  // namespace engine
