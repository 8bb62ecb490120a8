#pragma once
// The tuning profile: the one source from which gameplay, input, nitro, damage, benchmark and graphics
// values reach the race's configurations, the settings' defaults and the tutorial's switches. Applied when
// the boot scene loads and again when the remote tuning record arrives.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "shell/game/AB_Data.h"
#include "shell/game/Remote_ABData.h"

class AB_Config : public engine::Object {
public:
    static constexpr std::string_view kAssetClass = "AB_Config";

    static inline engine::Handle<AB_Config> instance;

    AB_Data abData;

    // Copies the profile into its targets. A target configuration that is not published yet is passed over
    // with a log line (the others are still written); false when any was missing.
    bool ApplyData();
    bool ApplyData(const AB_Data& _data);
    // Takes the seven steering and brake values of the remote record and applies the whole profile again.
    // A record holding a non-finite value is refused whole (false, logged) and nothing changes.
    bool Set_Data(const Remote_ABData& remote_ABData);
    std::string Return_JSON();

    // The asset from its JSON form ({"abData": {...}} or the record's own fields); none, with the reason,
    // when it does not fit.
    static std::unique_ptr<AB_Config> FromJson(std::string_view _text, std::string& _error);

    void Fields(engine::FieldVisitor& v) { v("abData", abData); }
};
