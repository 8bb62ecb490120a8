#pragma once
// A counter of the main menu: the player's coins or boosts, following the progress record while enabled.

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

class Main_ResourcePanel : public engine::Component {
public:
    engine::Handle<engine::ui::Text> valueText;
    std::string resource;  // "coins" or "boosts"

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnResourceModify(const std::string& _resource, int _amount);

    void Fields(engine::FieldVisitor& v) override;

private:
    void Unsubscribe();
    bool subscribed_ = false;
};
