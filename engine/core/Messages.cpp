/*
 * Keeps a table from message names to receivers and calls them on the components of an object.
 * `Send` and `Broadcast` both go through `Deliver`, and they report a missing receiver only when
 * the count for the whole call is zero.
 */
#include "engine/core/Messages.h"

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Built on first use, since static registrations may run before this file's own statics.
// `std::less<>` allows lookup by `string_view` without making a string.
std::map<std::string, std::vector<Messages::Receiver>, std::less<>>& receivers() {
    static std::map<std::string, std::vector<Messages::Receiver>, std::less<>> table;
    return table;
}

// A text or an empty value counts as 0. `As<int>` then cuts towards zero, so 2.7 becomes 2.
float Number(const MessageValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&v)) return *f;
    return 0;
}

void NoReceiver(std::string_view name, GameObject& object) {
    Log::Error("Message " + std::string(name) + " has no receiver on " + object.name());
}

}  // namespace

template <>
std::string Messages::As<std::string>(const MessageValue& v) {
    auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}
template <>
bool Messages::As<bool>(const MessageValue& v) {
    return Number(v) != 0;
}
template <>
int Messages::As<int>(const MessageValue& v) {
    return static_cast<int>(Number(v));
}
template <>
float Messages::As<float>(const MessageValue& v) {
    return Number(v);
}

void Messages::Register(std::string name, Receiver receiver) {
    receivers()[std::move(name)].push_back(std::move(receiver));
}

int Messages::Deliver(GameObject& object, std::string_view name, const MessageValue& value) {
    auto it = receivers().find(name);
    if (it == receivers().end()) return 0;
    // A receiver may add or remove components: walk a snapshot, checking each is still there.
    std::vector<Handle<Component>> targets;
    for (const auto& c : object.components()) targets.emplace_back(c.get());
    int count = 0;
    for (auto& target : targets) {
        Component* c = target.get();
        if (!c) continue;
        // The first receiver that accepts the component ends the search, so a component counts
        // once even if both its class and a base offer the name.
        for (const auto& receive : it->second)
            if (receive(*c, value)) {
                ++count;
                break;
            }
    }
    return count;
}

int Messages::Send(GameObject& object, std::string_view name, const MessageValue& value,
                   SendMessageOptions options) {
    int count = Deliver(object, name, value);
    if (count == 0 && options == SendMessageOptions::RequireReceiver) NoReceiver(name, object);
    return count;
}

int Messages::Broadcast(GameObject& object, std::string_view name, const MessageValue& value,
                        SendMessageOptions options) {
    std::vector<Handle<GameObject>> tree{Handle<GameObject>(&object)};
    // The list grows while it is walked, hence the index. Objects come level by level: children A
    // and B precede A's child C.
    for (size_t i = 0; i < tree.size(); ++i) {
        GameObject* g = tree[i].get();
        if (!g) continue;
        Transform* t = g->transform();
        for (int k = 0; k < t->childCount(); ++k) tree.emplace_back(t->GetChild(k)->gameObject());
    }
    int count = 0;
    // The tree is complete before delivery starts, so objects destroyed by an earlier receiver are
    // skipped and ones added meanwhile are not reached.
    for (auto& g : tree)
        if (g) count += Deliver(*g, name, value);
    if (count == 0 && options == SendMessageOptions::RequireReceiver) NoReceiver(name, object);
    return count;
}

}  // namespace engine
