/*
 * Holds two successive input frames and answers every query from them. Update moves the current
 * frame to `before`, polls the source into a fresh `now` and rebuilds the touch list; presses,
 * releases and pointer movement are differences between the two. Most queries call Install first,
 * which hooks Update into the engine's input step once the engine is initialized. All state sits
 * in the one InputState behind S(), and OnShutdown resets it for a later run but keeps the source.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/SdlInputSource.h"

namespace engine {
namespace {

struct InputState {
    std::unique_ptr<InputSource> source;
    InputFrame now, before;
    std::vector<Touch> touches;
    // Taps so far of each finger down, and where and when the last finger lifted with how many taps.
    std::map<int, int> taps;
    Vector2 lastLiftPosition{0, 0};
    // Far enough in the past that the first finger down is not taken for a second tap.
    float lastLiftTime = -1000;
    int lastLiftTaps = 0;
    std::set<std::string, std::less<>> unknownAxes;
    int framesRead = 0;
    bool installed = false;
    bool textInput = false;
};

InputState& S() {
    static InputState s;
    return s;
}

constexpr float kAxisSensitivity = 0.1f;

// Clamps to the last valid index, because bitset::test throws beyond its size.
size_t Index(KeyCode key) {
    return std::min(static_cast<size_t>(key), static_cast<size_t>(KeyCode::Count) - 1);
}
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}

// Clearing `installed` lets the next Install hook up again after the engine is restarted.
void OnShutdown() {
    auto& s = S();
    s.installed = false;
    s.textInput = false;
    s.now = s.before = {};
    s.touches.clear();
    s.taps.clear();
    s.framesRead = 0;
    s.unknownAxes.clear();
    s.lastLiftTime = -1000;
    s.lastLiftTaps = 0;
    Engine::shutdownStep().Remove(&OnShutdown);
}

// Both limits are inclusive. If a finger lifted at 2.0 s with 1 tap, a new one at 2.2 s and 30
// away gets 2; at 2.5 s it starts again at 1.
int TapsOfNewFinger(const Vector2& at) {
    const auto& s = S();
    const bool again = Time::unscaledTime() - s.lastLiftTime <= Input::kMultiTapTime &&
                       glm::length(at - s.lastLiftPosition) <= Input::kMultiTapDistance;
    return again ? s.lastLiftTaps + 1 : 1;
}

// Lists the fingers now down, then those that were down in the last frame and are gone. Fingers
// are matched by id, so one lifted and put down again under the same id between two reads appears
// as moved or stationary, not as a new touch.
void BuildTouches() {
    auto& s = S();
    s.touches.clear();
    for (const auto& f : s.now.fingers) {
        Touch t{f.id, f.position, {0, 0}, TouchPhase::Began};
        bool known = false;
        for (const auto& p : s.before.fingers)
            if (p.id == f.id) {
                known = true;
                t.deltaPosition = f.position - p.position;
                t.phase = t.deltaPosition == Vector2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        // The count is settled when the finger lands and kept until it lifts. Lifts are recorded
        // further down, so a finger landing in the same frame as another lifts does not continue
        // that one's taps.
        if (!known || !s.taps.count(f.id)) s.taps[f.id] = TapsOfNewFinger(f.position);
        t.tapCount = s.taps[f.id];
        s.touches.push_back(t);
    }
    for (const auto& p : s.before.fingers) {
        const bool still =
            std::any_of(s.now.fingers.begin(), s.now.fingers.end(), [&](auto& f) { return f.id == p.id; });
        if (still) continue;
        const int taps = s.taps.count(p.id) ? s.taps[p.id] : 1;
        s.taps.erase(p.id);
        // Only one lift is remembered; when several fingers lift in one frame, the last in the
        // list is the one a new tap is compared with.
        s.lastLiftPosition = p.position;
        s.lastLiftTime = Time::unscaledTime();
        s.lastLiftTaps = taps;
        Touch t{p.id, p.position, {0, 0}, TouchPhase::Ended};
        t.tapCount = taps;
        s.touches.push_back(t);
    }
}

}  // namespace

void Input::Install() {
    auto& s = S();
    // Before the engine is initialized this leaves `installed` false, so a later query tries
    // again.
    if (s.installed || !Engine::initialized()) return;
    s.installed = true;
    Engine::inputStep().Add(&Input::Update);
    Engine::shutdownStep().Add(&OnShutdown);
}

void Input::SetSource(std::unique_ptr<InputSource> source) {
    auto& s = S();
    s.source = std::move(source);
    // A source that arrives while a text field has focus has not heard of it yet.
    if (s.source && s.textInput) s.source->SetTextInput(true);
    Install();
}

InputSource* Input::source() {
    return S().source.get();
}

void Input::Update() {
    auto& s = S();
    if (!s.source) s.source = std::make_unique<SdlInputSource>();
    // This must come before the poll, or the edges between the two frames would be lost.
    s.before = std::move(s.now);
    s.now = {};
    s.source->Poll(s.now);
    // Stops at 2, the count from which GetAxis trusts the difference between the frames.
    if (s.framesRead < 2) ++s.framesRead;
    BuildTouches();
}

bool Input::GetKey(KeyCode key) {
    Install();
    return S().now.keys.test(Index(key));
}
bool Input::GetKeyDown(KeyCode key) {
    Install();
    const size_t k = Index(key);
    // The second part catches a key let go and pressed again between two reads: it is held in both
    // frames, so comparing them shows no press.
    return (S().now.keys.test(k) && !S().before.keys.test(k)) || S().now.keysPressed.test(k);
}
bool Input::GetKeyUp(KeyCode key) {
    Install();
    // A key tapped between two reads is held for one frame, so its release shows in the frame
    // after.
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
Vector2 Input::mouseScrollDelta() {
    Install();
    return S().now.mouseScrollDelta;
}

float Input::GetAxis(std::string_view name) {
    Install();
    auto& s = S();
    // Movement counts from the second frame the pointer is read, so the first read is no jump.
    const Vector2 moved = s.framesRead < 2 ? Vector2(0, 0) : s.now.mousePosition - s.before.mousePosition;
    // A pointer going from x 100 to 130 reads as 3.
    if (name == "Mouse X") return moved.x * kAxisSensitivity;
    if (name == "Mouse Y") return moved.y * kAxisSensitivity;
    if (name == "Mouse ScrollWheel") return s.now.mouseScrollDelta.y * kAxisSensitivity;
    // insert reports true only for a name not seen before, which limits the warning to one per
    // name until shutdown.
    if (s.unknownAxes.insert(std::string(name)).second) Log::Warning("Input axis " + std::string(name) + " is not set up");
    return 0;
}

// The reference is to the current frame's list, whose contents the next Update replaces.
const std::vector<TextEdit>& Input::typed() {
    Install();
    return S().now.typed;
}

void Input::SetTextInput(bool active) {
    auto& s = S();
    if (s.textInput == active) return;
    s.textInput = active;
    // Focus may come before the first Update, so the default source is made here too.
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
    // An index out of range yields a default Touch.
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
