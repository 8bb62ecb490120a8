/*
 * Keeps one process-wide list of entries, each tying a base and a name to a class, its maker and
 * its probe. Add appends to the list and the queries scan it from the front, so the earliest entry
 * wins and lists come out in registration order. Nothing here removes an entry.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
struct Entry {
    std::type_index base;
    std::type_index type;
    std::string name;
    TypeRegistry::Maker make;
    TypeRegistry::Probe probe;
};
std::vector<Entry>& Entries() {
    // Built on first use, so registrations run by static initializers in other source files find
    // it ready, whatever their order.
    static std::vector<Entry> entries;
    return entries;
}
const Entry* Lookup(std::type_index base, std::string_view name) {
    for (const Entry& e : Entries())
        if (e.base == base && e.name == name) return &e;
    return nullptr;
}
}  // namespace

bool TypeRegistry::Add(std::type_index base, std::type_index type, std::string name, Maker make, Probe probe) {
    // A name is unique per base only; the same name under another base is a separate entry.
    if (Lookup(base, name)) return false;
    Entries().push_back({base, type, std::move(name), std::move(make), probe});
    return true;
}

std::vector<std::string> TypeRegistry::Matching(std::type_index exclude, bool (*test)(Probe)) {
    std::vector<std::string> out;
    std::vector<std::type_index> seen;
    for (const Entry& e : Entries()) {
        if (e.type == exclude || std::find(seen.begin(), seen.end(), e.type) != seen.end()) continue;
        seen.push_back(e.type);
        if (test(e.probe)) out.push_back(e.name);
    }
    return out;
}

void* TypeRegistry::Make(std::type_index base, std::string_view name) {
    const Entry* e = Lookup(base, name);
    // The maker's void* was a pointer to this same base, which is what makes the caller's cast
    // back valid.
    return e ? e->make() : nullptr;
}

bool TypeRegistry::Find(std::type_index base, std::string_view name) { return Lookup(base, name) != nullptr; }

std::vector<std::string> TypeRegistry::Names(std::type_index base) {
    std::vector<std::string> out;
    for (const Entry& e : Entries())
        if (e.base == base) out.push_back(e.name);
    return out;
}

// The view points into the entry's own string, so it should not be kept across a later Add, which
// may move the entries.
std::string_view TypeRegistry::NameOf(std::type_index type) {
    for (const Entry& e : Entries())
        if (e.type == type) return e.name;
    return {};
}

}  // namespace engine
