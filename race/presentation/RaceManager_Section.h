#pragma once
// Base of every presentation manager that the race creates by name. The presentation registers each of its
// managers as a `RaceManager_Section` under the name the race asks for, e.g.
//   ENGINE_REGISTER_AS(RaceManager_Section, RaceCamera_Manager, "RaceCamera_Manager")
// and the race takes it through that manager's own interface (`IRaceCamera_Manager`). A manager that is not
// registered, or whose registered class lacks the interface, is absent, as a switched-off one is.
#include <string>
#include <utility>
#include <vector>

class RaceManager_Section {
public:
    // (bundle name, full load) pairs a manager asks the race to load.
    using BundleList = std::vector<std::pair<std::string, bool>>;

    virtual ~RaceManager_Section() = default;
};
