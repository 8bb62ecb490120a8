/*
 * Finds screens by name and keeps the shown ones on a stack. `ShowMenu` shows a screen and pushes
 * it without hiding the one below, and `GoBack` undoes the latest push. Screens reach the manager
 * through `instance`, which is set in `Awake`.
 */
#include "meta/menus/MenuBase_Manager.h"

#include <algorithm>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "meta/menus/MenuBase.h"
#include "toolkit/debuglog/DebugLog_System.h"

void MenuBase_Manager::Awake() { instance = engine::Handle<MenuBase_Manager>(this); }

void MenuBase_Manager::OnDestroy() {
    // A manager that has already been replaced must not clear its successor's registration.
    if (instance.get() == this) instance.reset();
}

void MenuBase_Manager::ShowMenu(std::string_view _menuName) {
    MenuBase* menu = Return_MenuByName(_menuName);
    if (!menu) {
        DebugLog_System::DebugLog("Menus", "No menu is named \"" + std::string(_menuName) + "\"",
                                  DebugLog_System::DebugLogType::Error);
        return;
    }
    menu->Show();
    activeMenus.emplace_back(menu);
}

MenuBase* MenuBase_Manager::Return_MenuByName(std::string_view _menuName) const {
    for (const auto& menu : allMenus)
        if (menu && menu->MenuName() == _menuName) return menu.get();
    return nullptr;
}

void MenuBase_Manager::GoBack() {
    if (activeMenus.empty()) return;
    engine::Handle<MenuBase> top = activeMenus.back();
    if (MenuBase* menu = top.get()) menu->Hide();
    // The search runs from the bottom, so with A, B, A on the stack the lower A goes and B, A
    // remains.
    auto entry = std::find(activeMenus.begin(), activeMenus.end(), top);
    if (entry != activeMenus.end()) activeMenus.erase(entry);
}

void MenuBase_Manager::Fields(engine::FieldVisitor& v) {
    v("allMenus", allMenus);
    v("activeMenus", activeMenus);
}

ENGINE_REGISTER(engine::Component, MenuBase_Manager)
