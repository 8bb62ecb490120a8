#pragma once
// The screens of the boot scene by name, and the stack of the shown ones (top last). The back action
// hides the top screen and takes it off the stack.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class MenuBase;

class MenuBase_Manager : public engine::Component {
public:
    static inline engine::Handle<MenuBase_Manager> instance;

    std::vector<engine::Handle<MenuBase>> allMenus;
    engine::List<engine::Handle<MenuBase>> activeMenus;

    void Awake() override;
    void OnDestroy() override;

    // Shows the screen and pushes it, also when it is already on the stack. A name no screen bears is
    // logged and changes nothing.
    void ShowMenu(std::string_view _menuName);
    // The first screen of `allMenus` with exactly that name; none when no screen bears it.
    MenuBase* Return_MenuByName(std::string_view _menuName) const;
    // Hides the top screen (when it still exists) and removes its first entry; nothing on an empty stack.
    void GoBack();

    void Fields(engine::FieldVisitor& v) override;
};
