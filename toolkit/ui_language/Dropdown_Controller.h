#pragma once
// A dropdown whose options are text codes, rebuilt in the current language on every language change.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"

class Dropdown_Controller : public engine::Component {
public:
    engine::Handle<engine::ui::Dropdown> dropdown;
    std::vector<std::string> indexes;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    void Set_Indexes(std::vector<std::string> codes);
    void UpdateDropdown();
};
