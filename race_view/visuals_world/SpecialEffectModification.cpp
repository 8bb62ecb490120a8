/*
 * Gives derived modifications an exact, case-sensitive name lookup; an empty list never matches.
 */
#include "race_view/visuals_world/SpecialEffectModification.h"

#include <algorithm>

bool SpecialEffectModification::Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
