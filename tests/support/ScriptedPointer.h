#pragma once
// The interface's input for tests that press it: an event system fed by a pointer the test moves by hand.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"

namespace testing_support {

// Adds the event system to the active scene (kept across scene loads when `kept`); its pointer.
inline engine::ui::ScriptedPointerSource* AddScriptedPointer(bool kept = false) {
    auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    if (kept) engine::DontDestroyOnLoad(es->gameObject());
    auto source = std::make_unique<engine::ui::ScriptedPointerSource>();
    engine::ui::ScriptedPointerSource* pointer = source.get();
    es->SetPointerSource(std::move(source));
    return pointer;
}

}  // namespace testing_support
