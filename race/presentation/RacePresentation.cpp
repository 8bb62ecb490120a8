/*
 * Looks a manager up in the type registry by name, and logs an error when the object found lacks
 * the requested interface.
 */
#include "race/presentation/RacePresentation.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

std::unique_ptr<RaceManager_Section> RacePresentation::Create(const std::string& name) {
    return engine::TypeRegistry::Create<RaceManager_Section>(name);
}

void RacePresentation::Log_WrongInterface(const std::string& name) {
    engine::Log::Error("Race: the class registered as " + name +
                       " is not that manager; the race goes on without it");
}
