#include "engine/core/TypeRegistry.h"

#include <map>

namespace engine {
namespace {
struct Entry {
    std::type_index base;
    std::type_index type;
    std::string name;
    TypeRegistry::Maker make;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
const Entry* Lookup(std::type_index base, std::string_view name) {
    for (const Entry& e : Entries())
        if (e.base == base && e.name == name) return &e;
    return nullptr;
}
}  // namespace

bool TypeRegistry::Add(std::type_index base, std::type_index type, std::string name, Maker make) {
    if (Lookup(base, name)) return false;
    Entries().push_back({base, type, std::move(name), std::move(make)});
    return true;
}

void* TypeRegistry::Make(std::type_index base, std::string_view name) {
    const Entry* e = Lookup(base, name);
    return e ? e->make() : nullptr;
}

bool TypeRegistry::Find(std::type_index base, std::string_view name) { return Lookup(base, name) != nullptr; }

std::vector<std::string> TypeRegistry::Names(std::type_index base) {
    std::vector<std::string> out;
    for (const Entry& e : Entries())
        if (e.base == base) out.push_back(e.name);
    return out;
}

std::string_view TypeRegistry::NameOf(std::type_index type) {
    for (const Entry& e : Entries())
        if (e.type == type) return e.name;
    return {};
}

}  // namespace engine
