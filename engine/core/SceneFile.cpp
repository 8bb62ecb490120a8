/*
 * Turns JSON scene descriptions into object trees and writes trees back as JSON. Reading takes two
 * passes over one Build: Object creates objects and components recursively and queues each
 * component with its JSON, then AssignFields fills the fields, so a reference may name an object
 * that comes later in the file. Populate adds the finished roots to a scene, while ReadTemplate
 * returns one tree without a scene. Writing goes through Write, with RefOf producing references in
 * the form Resolve reads. The two Add functions register loaders with SceneManager that call
 * Populate when they run.
 */
#include "engine/core/SceneFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine::SceneFile {
namespace {

// Objects nested deeper than this are refused: files come from bundles that may be damaged.
constexpr int kMaxDepth = 64;

// A component waiting for its fields. `fields` points into the document being read, so that
// document must stay unchanged until AssignFields is done.
struct Pending {
    Component* component;
    const Json* fields;
};

struct Build {
    const ReadOptions& options;
    std::vector<GameObject*> roots;
    std::vector<Pending> pending;
    bool ok = true;

    // Records the fault without stopping the read: the caller chooses whether to give up its entry
    // or go on with a default, and Populate returns `ok` at the end.
    void Fail(const std::string& why) {
        Log::Error("Scene file: " + why);
        ok = false;
    }

    // A missing key is no fault and leaves `out` alone, so callers fill it with the default first.
    template <class T>
    bool Optional(const Json& o, const char* key, T& out) {
        auto it = o.find(key);
        if (it == o.end()) return true;
        if (!ReadJson(*it, FieldRef{&FieldTypeOf<T>(), &out})) {
            Fail(std::string("'") + key + "' has the wrong shape");
            return false;
        }
        return true;
    }

    void ReadTransform(const Json& o, Transform& t) {
        Vector3 p = t.localPosition(), s = t.localScale();
        Optional(o, "position", p);
        Optional(o, "scale", s);
        t.SetLocalPosition(p);
        t.SetLocalScale(s);
        auto it = o.find("rotation");
        if (it == o.end()) return;
        if (it->is_array() && it->size() == 3) {
            Vector3 e;
            if (ReadJson(*it, FieldRef{&FieldTypeOf<Vector3>(), &e})) return t.SetLocalEulerAngles(e);
        } else if (it->is_array() && it->size() == 4) {
            Quaternion q;
            // A quaternion whose length is off by more than 1e-4 is normalized; a closer one is
            // kept exactly as written, so saved unit rotations do not shift on reading.
            if (ReadJson(*it, FieldRef{&FieldTypeOf<Quaternion>(), &q}))
                return t.SetLocalRotation(std::abs(glm::length(q) - 1) > 1e-4f ? glm::normalize(q) : q);
        }
        Fail("'rotation' must be three Euler angles or a quaternion");
    }

    std::unique_ptr<GameObject> Object(const Json& o, int depth) {
        if (!o.is_object()) return Fail("an object entry is not a JSON object"), nullptr;
        // Roots have depth 0, so depth 64 is still read and 65 is refused, which bounds the
        // recursion.
        if (depth > kMaxDepth) return Fail("objects nested too deep"), nullptr;
        std::string name = "GameObject";
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        Optional(o, "name", name);
        Optional(o, "active", active);
        Optional(o, "layer", layer);
        Optional(o, "tag", tag);
        // A bad layer marks the file as faulty, yet the object is still built, on layer 0.
        if (layer < 0 || layer > 31) Fail("layer of '" + name + "' is outside 0..31"), layer = 0;
        auto g = GameObject::CreateDetached(name);
        g->SetActive(active);
        g->SetLayer(layer);
        g->SetTag(tag);
        ReadTransform(o, *g->transform());
        if (auto it = o.find("components"); it != o.end()) {
            if (!it->is_array()) return Fail("'components' of '" + name + "' is not a list"), nullptr;
            for (const Json& c : *it) AddComponent(*g, c);
        }
        if (auto it = o.find("children"); it != o.end()) {
            if (!it->is_array()) return Fail("'children' of '" + name + "' is not a list"), nullptr;
            for (const Json& c : *it)
                if (auto child = Object(c, depth + 1)) g->transform()->Attach(std::move(child));
        }
        return g;
    }

    void AddComponent(GameObject& g, const Json& c) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return Fail("a component of '" + g.name() + "' has no type");
        std::string type = c["type"].get<std::string>();
        auto made = TypeRegistry::Create<Component>(type);
        if (!made) {
            // Logged without Fail: an unknown class drops this component but does not by itself
            // make Populate return false.
            Log::Error("Scene file: unknown component class '" + type + "' on '" + g.name() + "'");
            return;
        }
        bool enabled = true;
        Optional(c, "enabled", enabled);
        made->SetEnabled(enabled);
        Component* raw = g.AddComponent(std::move(made));
        pending.push_back({raw, &c});
    }

    // Follows a path of names from the roots of this read. Root names may repeat: for "Car/Wheel",
    // a first Car without a Wheel is passed over and the next Car is tried.
    engine::Object* FindPath(std::string_view path) const {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        for (GameObject* r : roots) {
            if (r->name() != head) continue;
            if (slash == std::string_view::npos) return r;
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

    // Turns a reference from the file into an object. A malformed reference goes through Fail, but
    // a well-formed one whose target is missing only gives a warning and null, leaving `ok` as it
    // was. With both keys present, "asset" wins.
    engine::Object* Resolve(const Json& j, const FieldType& type) {
        if (j.is_object() && j.contains("asset") && j["asset"].is_string()) {
            std::string name = j["asset"].get<std::string>();
            engine::Object* a = options.resolveAsset ? options.resolveAsset(name, type) : nullptr;
            if (!a) Log::Warning("Scene file: asset '" + name + "' not found");
            return a;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
            Fail("a reference is neither {\"ref\": ...} nor {\"asset\": ...}");
            return nullptr;
        }
        std::string path = j["ref"].get<std::string>();
        auto* g = static_cast<GameObject*>(FindPath(path));
        if (!g) {
            Log::Warning("Scene file: reference to missing object '" + path + "'");
            return nullptr;
        }
        auto ct = j.find("component");
        if (ct == j.end() || !ct->is_string()) return g;
        auto index = ComponentIndex(j);
        if (!index) {
            Fail("the component index of a reference to '" + path + "' is not a whole number from 0");
            return nullptr;
        }
        uint64_t seen = 0;
        for (auto& c : g->components()) {
            if (c->TypeName() != ct->get<std::string>()) continue;
            // Counts only components of the named class: with index 1, the first match has `seen`
            // 0 and is passed, the second is returned.
            if (seen++ == *index) return c.get();
        }
        Log::Warning("Scene file: '" + path + "' has no component " + ct->get<std::string>() + " number " +
                     std::to_string(*index));
        return nullptr;
    }

    // The n-th component of a class a reference names: 0 when the file gives none, none when the value is not
    // a whole number from 0 (text, a fraction, a negative or a number too large for any integer).
    static std::optional<uint64_t> ComponentIndex(const Json& ref) {
        auto it = ref.find("index");
        if (it == ref.end()) return 0;
        if (it->is_number_unsigned()) return it->get<uint64_t>();
        // Parsed non-negative numbers are unsigned, but a document made in code can hold signed
        // ones, as RefOf's int index does.
        if (it->is_number_integer() && it->get<int64_t>() >= 0) return static_cast<uint64_t>(it->get<int64_t>());
        return std::nullopt;
    }

    void AssignFields() {
        JsonReadOptions ro;
        ro.resolveRef = [this](const Json& j, const FieldType& t) { return Resolve(j, t); };
        for (const Pending& p : pending) {
            // Works on a copy because the document is const; "type" and "enabled" are taken out,
            // as AddComponent has already used them.
            Json fields = *p.fields;
            fields.erase("type");
            fields.erase("enabled");
            if (!ReadJson(fields, RecordRef(*p.component), ro))
                Fail("fields of " + std::string(p.component->TypeName()) + " on '" + p.component->gameObject()->name() + "'");
        }
    }
};

// For a Wheel under Body under Car, `names` is Wheel, Body, Car, and walking it backwards gives
// "Car/Body/Wheel".
std::string PathOf(const GameObject& g) {
    // Names from the object up to its root, joined root first.
    std::vector<const std::string*> names;
    for (const Transform* t = g.transform(); t; t = t->parent()) names.push_back(&t->gameObject()->name());
    std::string path;
    for (size_t i = names.size(); i-- > 0;) {
        path += *names[i];
        if (i > 0) path += '/';
    }
    return path;
}

// Writes a reference to an object or component. With a `root`, targets in its tree get a path and
// others an asset name; without one, as in a scene write, a target needs an owner that is in a
// scene to get a path.
Json RefOf(engine::Object* target, const Transform* root) {
    auto* g = dynamic_cast<GameObject*>(target);
    auto* c = dynamic_cast<Component*>(target);
    GameObject* owner = g ? g : c ? c->gameObject() : nullptr;
    bool inside = owner && (!root || owner->transform()->IsChildOf(root));
    if (!inside || (owner && !owner->scene() && !root)) return Json{{"asset", target->name()}};
    Json j{{"ref", PathOf(*owner)}};
    if (c) {
        std::string type(c->TypeName());
        int index = 0;
        for (auto& other : owner->components()) {
            if (other.get() == c) break;
            // Counts earlier components of the same class, so the third gets index 2; the first
            // gets 0, which is left out because ComponentIndex assumes it.
            if (other->TypeName() == type) ++index;
        }
        j["component"] = type;
        if (index) j["index"] = index;
    }
    return j;
}

Json Write(const GameObject& g, const Transform* root) {
    Json o;
    o["name"] = g.name();
    // Values equal to the defaults in Object are left out; the defaults in both places must stay
    // the same, or an omitted key reads back differently.
    if (!g.activeSelf()) o["active"] = false;
    if (g.layer()) o["layer"] = g.layer();
    if (g.tag() != "Untagged") o["tag"] = g.tag();
    Transform* t = g.transform();
    o["position"] = WriteJson(FieldRef{&FieldTypeOf<Vector3>(), const_cast<Vector3*>(&t->localPosition())});
    o["rotation"] = WriteJson(FieldRef{&FieldTypeOf<Quaternion>(), const_cast<Quaternion*>(&t->localRotation())});
    o["scale"] = WriteJson(FieldRef{&FieldTypeOf<Vector3>(), const_cast<Vector3*>(&t->localScale())});
    JsonWriteOptions wo;
    wo.writeRef = [root](engine::Object* target, const FieldType&) { return RefOf(target, root); };
    Json comps = Json::array();
    // Starts at 1, so component 0 is not listed; the transform's values stand in the object's own
    // keys above.
    for (size_t i = 1; i < g.components().size(); ++i) {
        Component* c = g.components()[i].get();
        std::string type(c->TypeName());
        if (type.empty()) {
            Log::Error("Scene file: a component of '" + g.name() + "' is not registered and is not written");
            continue;
        }
        Json cj = WriteJson(RecordRef(*c), wo);
        cj["type"] = type;
        if (!c->enabled()) cj["enabled"] = false;
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) o["components"] = std::move(comps);
    if (t->childCount()) {
        Json children = Json::array();
        for (int i = 0; i < t->childCount(); ++i) children.push_back(Write(*t->GetChild(i)->gameObject(), root));
        o["children"] = std::move(children);
    }
    return o;
}

std::optional<Json> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Scene file: cannot open " + path);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseJson(ss.str(), "scene file " + path);
}

}  // namespace

bool Populate(Scene& scene, const Json& doc, const ReadOptions& options) {
    Build b{options};
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        b.Fail("no \"objects\" list");
        return false;
    }
    std::vector<std::unique_ptr<GameObject>> built;
    for (const Json& o : doc["objects"])
        if (auto g = b.Object(o, 0)) {
            b.roots.push_back(g.get());
            built.push_back(std::move(g));
        }
    b.AssignFields();
    // Fields are assigned before a root enters the scene, and each root is refreshed before the
    // next is added, in file order.
    for (auto& g : built) {
        GameObject* raw = g.get();
        scene.AddRoot(std::move(g));
        raw->RefreshLive();
    }
    return b.ok;
}

// Null only when the object itself cannot be built; field faults are logged and the template is
// still returned.
std::unique_ptr<GameObject> ReadTemplate(const Json& object, const ReadOptions& options) {
    Build b{options};
    auto g = b.Object(object, 0);
    if (!g) return nullptr;
    b.roots.push_back(g.get());
    b.AssignFields();
    return g;
}

Json WriteObject(const GameObject& object) { return Write(object, object.transform()); }

Json WriteScene(const Scene& scene) {
    Json objects = Json::array();
    for (GameObject* r : scene.GetRootGameObjects()) objects.push_back(Write(*r, nullptr));
    return Json{{"objects", std::move(objects)}};
}

void AddBuildSceneFile(const std::string& scenePath, const std::string& filePath, const ReadOptions& options) {
    // The loader runs later, so it keeps its own copies of the path and options.
    SceneManager::AddBuildScene(scenePath, [filePath, options](Scene& s) {
        auto doc = ReadFile(filePath);
        return doc && Populate(s, *doc, options);
    });
}

void AddSceneDocument(const std::string& scenePath, Json doc, const ReadOptions& options) {
    // Held by shared pointer, so copies of the loader share one document instead of duplicating
    // it.
    auto shared = std::make_shared<const Json>(std::move(doc));
    SceneManager::AddSceneSource(scenePath, [shared, options](Scene& s) { return Populate(s, *shared, options); });
}

}  // namespace engine::SceneFile
