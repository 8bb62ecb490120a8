/*
 * Maps a class name joined with its module name to a factory, in one table that registration fills
 * and lookups search.
 */
#include "engine/serial/NrbfRegistry.h"

#include <map>

namespace engine {
namespace {
// Built on first use, so registrations made during static initialization find a live map in
// whatever order they run.
std::map<std::string, NrbfRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, NrbfRegistry::Factory, std::less<>> table;
    return table;
}
// The line break keeps (AB, C) and (A, BC) from sharing a key.
std::string Key(std::string_view className, std::string_view moduleName) {
    std::string k(className);
    k += '\n';
    k += moduleName;
    return k;
}
}  // namespace

bool NrbfRegistry::Add(std::string_view className, std::string_view moduleName, Factory make) {
    if (className.empty() || moduleName.empty()) return false;
    Table().emplace(Key(className, moduleName), make);
    return true;
}

std::optional<NrbfRecord> NrbfRegistry::Create(std::string_view className, std::string_view moduleName) {
    auto found = Table().find(Key(className, moduleName));
    if (found == Table().end()) return std::nullopt;
    return found->second();
}

bool NrbfRegistry::Has(std::string_view className, std::string_view moduleName) {
    return Table().count(Key(className, moduleName)) > 0;
}

}  // namespace engine
