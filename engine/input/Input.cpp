#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/SdlInputSource.h"

namespace engine {
namespace {

struct InputState {
    std::unique_ptr<InputSource> source;
    InputFrame now, before;
    std::vector<Touch> touches;
    bool installed = false;
    bool textInput = false;
};

InputState& S() {
    static InputState s;
    return s;
}

size_t Index(KeyCode key) {
    return std::min(static_cast<size_t>(key), static_cast<size_t>(KeyCode::Count) - 1);
}
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}

void OnShutdown() {
    auto& s = S();
    s.installed = false;
    s.textInput = false;
    s.now = s.before = {};
    s.touches.clear();
    Engine::shutdownStep().Remove(&OnShutdown);
}

void BuildTouches() {
    auto& s = S();
    s.touches.clear();
    for (const auto& f : s.now.fingers) {
        Touch t{f.id, f.position, {0, 0}, TouchPhase::Began};
        for (const auto& p : s.before.fingers)
            if (p.id == f.id) {
                t.deltaPosition = f.position - p.position;
                t.phase = t.deltaPosition == Vector2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        s.touches.push_back(t);
    }
    for (const auto& p : s.before.fingers) {
        const bool still =
            std::any_of(s.now.fingers.begin(), s.now.fingers.end(), [&](auto& f) { return f.id == p.id; });
        if (!still) s.touches.push_back({p.id, p.position, {0, 0}, TouchPhase::Ended});
    }
}

}  // namespace

void Input::Install() {
    auto& s = S();
    if (s.installed || !Engine::initialized()) return;
    s.installed = true;
    Engine::inputStep().Add(&Input::Update);
    Engine::shutdownStep().Add(&OnShutdown);
}

void Input::SetSource(std::unique_ptr<InputSource> source) {
    auto& s = S();
    s.source = std::move(source);
    if (s.source && s.textInput) s.source->SetTextInput(true);
    Install();
}

InputSource* Input::source() {
    return S().source.get();
}

void Input::Update() {
    auto& s = S();
    if (!s.source) s.source = std::make_unique<SdlInputSource>();
    s.before = std::move(s.now);
    s.now = {};
    s.source->Poll(s.now);
    BuildTouches();
}

bool Input::GetKey(KeyCode key) {
    Install();
    return S().now.keys.test(Index(key));
}
bool Input::GetKeyDown(KeyCode key) {
    Install();
    const size_t k = Index(key);
    return (S().now.keys.test(k) && !S().before.keys.test(k)) || S().now.keysPressed.test(k);
}
bool Input::GetKeyUp(KeyCode key) {
    Install();
    return !S().now.keys.test(Index(key)) && S().before.keys.test(Index(key));
}
bool Input::anyKey() {
    Install();
    return S().now.keys.any() || S().now.mouseButtons.any();
}

bool Input::GetMouseButton(int button) {
    Install();
    return ValidButton(button) && S().now.mouseButtons.test(button);
}
bool Input::GetMouseButtonDown(int button) {
    Install();
    if (!ValidButton(button)) return false;
    const auto& s = S();
    return (s.now.mouseButtons.test(button) && !s.before.mouseButtons.test(button)) ||
           s.now.mouseButtonsPressed.test(button);
}
bool Input::GetMouseButtonUp(int button) {
    Install();
    return ValidButton(button) && !S().now.mouseButtons.test(button) && S().before.mouseButtons.test(button);
}
Vector2 Input::mousePosition() {
    Install();
    return S().now.mousePosition;
}

const std::vector<TextEdit>& Input::typed() {
    Install();
    return S().now.typed;
}

void Input::SetTextInput(bool active) {
    auto& s = S();
    if (s.textInput == active) return;
    s.textInput = active;
    if (!s.source) s.source = std::make_unique<SdlInputSource>();
    s.source->SetTextInput(active);
}

bool Input::textInputActive() {
    return S().textInput;
}

int Input::touchCount() {
    Install();
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    Install();
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

Vector3 Input::acceleration() {
    Install();
    return S().now.acceleration;
}
bool Input::supportsAccelerometer() {
    Install();
    return S().now.hasAccelerometer;
}

}  // namespace engine
