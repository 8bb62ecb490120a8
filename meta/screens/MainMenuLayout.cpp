/*
 * Builds the main menu in code: the car's name and tier, four stat rows with upgrade buttons, two
 * resource counters, the world block and the race button. BuildMainMenu creates the menu component
 * and the MainMenuIcons component first, because the helpers and the loop below then fill the
 * fields of both. Stats and icons are matched by position, so the lists have to grow in step.
 * Button presses go through delegates to the menu, or to the stat itself for an upgrade. The menu
 * is registered at the end, when its fields are filled.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "meta/screens/MainMenuIcons.h"
#include "meta/screens/Main_ResourcePanel.h"
#include "meta/screens/Main_Stat.h"
#include "meta/screens/Main_Stat_Slot.h"
#include "meta/screens/MenuBase_Main.h"
#include "meta/screens/MenuIconNames.h"
#include "meta/screens/ScreenKit.h"
#include "meta/screens/ScreenLayouts.h"
#include "meta/screens/ScreenPalette.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace screens {
namespace {
namespace ui = engine::ui;
using engine::GameObject;
using engine::Handle;

// Each stat gets this many markers whatever its number of levels. Main_Stat::Progress hides the
// surplus, so a stat with three levels shows three and hides two; it adds none, which makes this
// the most a row can show.
constexpr int kSlotMarkers = 5;
// The stat codes, and the names of the stats' icons.
constexpr auto& kStatCodes = icons::kStats;

// The marker gets no place of its own, as the row's layout group arranges it. Its LayoutElement
// lets Main_Stat_Slot::Hide take it out of that arrangement, so hidden markers leave no gap.
Main_Stat_Slot* Slot(GameObject* row, int k) {
    GameObject* marker = ui::Area(row, "Slot " + std::to_string(k), {})->gameObject();
    auto* slot = marker->AddComponent<Main_Stat_Slot>();
    slot->layoutElement = Handle<ui::LayoutElement>(marker->AddComponent<ui::LayoutElement>());
    // The three faces lie on top of each other in the same marker, and the slot switches between
    // them by alpha.
    auto face = [&](const char* name, engine::Color color) {
        ui::CanvasGroup* group = Group(marker, name, {}, 0);
        ui::Panel(group->gameObject(), "Mark", {}, color);
        return Handle<ui::CanvasGroup>(group);
    };
    slot->lockedCanvasGroup = face("Locked", palette::kSlotLocked);
    slot->unlockedCanvasGroup = face("Unlocked", palette::kSlotUnlocked);
    slot->maxCanvasGroup = face("Max", palette::kSlotMax);
    // Comes after the handles are set, because the slot skips empty ones and the call would then
    // change nothing.
    slot->Locked();
    return slot;
}

Main_Stat* Stat(GameObject* column, int i) {
    // Rows go down from the top in steps of 0.25 and are 0.23 high. Row 1 spans 0.52 to 0.75 and
    // row 2 spans 0.27 to 0.5, a gap of 0.02; row 3 ends at 0.02, so a fifth would fall outside
    // the column.
    const float top = 1 - 0.25f * static_cast<float>(i);
    GameObject* row = ui::Panel(column, kStatCodes[i], {0, top - 0.23f, 1, top}, palette::kPanel)->gameObject();
    auto* stat = row->AddComponent<Main_Stat>();
    stat->statIndex = i;
    ui::Image* icon = ui::Panel(row, "Icon", {0.02f, 0.1f, 0.16f, 0.9f}, palette::kIcon);
    icon->preserveAspect = true;
    stat->image = Handle<ui::Image>(icon);
    // Has no text code yet; Main_Stat::Initialize supplies it from the stat's code.
    stat->labelText = Handle<Text_Controller>(CodeLabel(row, "Label", {0.18f, 0.5f, 0.62f, 0.95f}, 22));

    GameObject* slots = ui::Area(row, "Slots", {0.18f, 0.12f, 0.62f, 0.42f})->gameObject();
    auto* layout = slots->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 4;
    // The order counts: Progress treats marker k as level k + 1.
    for (int k = 0; k < kSlotMarkers; ++k) stat->slots.emplace_back(Slot(slots, k));

    CustomButton_Controller* button = Button(row, "Upgrade", {0.65f, 0.1f, 0.98f, 0.9f}, palette::kUpgrade, "",
                                             engine::Delegate<void()>(stat, &Main_Stat::Call_Upgrade));
    GameObject* face = button->gameObject();
    stat->button = Handle<CustomButton_Controller>(button);
    stat->buttonRect = Handle<ui::RectTransform>(face->GetComponent<ui::RectTransform>());
    // The cost and the maximum label are two faces of one button. Main_Stat::UnderMaxLevel and
    // MaxLevel swap their alphas, so both exist from the start.
    ui::CanvasGroup* upgrade = Group(face, "UpgradeFace", {});
    stat->costText = Handle<ui::Text>(ui::Label(upgrade->gameObject(), "Cost", {}, 26));
    stat->buttonUpgradeCanvasGroup = Handle<ui::CanvasGroup>(upgrade);
    ui::CanvasGroup* max = Group(face, "MaxFace", {}, 0);
    ui::Panel(max->gameObject(), "Max", {}, palette::kSlotMax);
    CodeLabel(max->gameObject(), "Label", {}, 24, "max");
    stat->buttonMaxCanvasGroup = Handle<ui::CanvasGroup>(max);

    auto effect = [&](const char* name, int count, engine::Color color) {
        auto* fx = ui::Area(face, name, {})->gameObject()->AddComponent<ui::UiParticles>();
        fx->bursts = {{0, count}};
        fx->color = color;
        // The effect covers the button, and as a raycast target it would catch the taps meant for
        // it.
        fx->raycastTarget = false;
        return Handle<ui::UiParticles>(fx);
    };
    // One burst at time 0 each: 8 particles for an ordinary upgrade, 20 for the one that completes
    // the stat.
    stat->upgradeEffectNormal = effect("UpgradeEffect", 8, palette::kSlotUnlocked);
    stat->upgradeEffectComplete = effect("CompleteEffect", 20, palette::kSlotMax);
    return stat;
}

// The resource string does three jobs: object name, sprite name in the icon bundle and key of the
// amount in the progress record. Changing it affects all three.
void Counter(MainMenuIcons& menuIcons, GameObject* parent, const char* resource, ui::Share share, engine::Color color) {
    GameObject* box = ui::Panel(parent, resource, share, palette::kPanel)->gameObject();
    ui::Image* icon = ui::Panel(box, "Icon", {0.04f, 0.15f, 0.28f, 0.85f}, color);
    icon->preserveAspect = true;
    // These three lists are read by the same index in MainMenuIcons::Refresh, so each counter adds
    // one entry to each.
    menuIcons.counterImages.emplace_back(icon);
    menuIcons.counterSprites.emplace_back(resource);
    menuIcons.counterColors.push_back(color);
    auto* panel = box->AddComponent<Main_ResourcePanel>();
    panel->resource = resource;
    panel->valueText = Handle<ui::Text>(ui::Label(box, "Value", {0.3f, 0, 1, 1}, 28));
}
}  // namespace

MenuBase_Main* BuildMainMenu(GameObject* menuCanvas) {
    GameObject* root = ScreenRoot(menuCanvas, "MainMenu");
    auto* menu = root->AddComponent<MenuBase_Main>();
    // Shown with the menu, so the stats have their icons before the menu starts.
    auto* menuIcons = root->AddComponent<MainMenuIcons>();
    menuIcons->assetBundleName = icons::kBundle;
    menuIcons->statColor = palette::kIcon;

    // The garage shows through everywhere no block covers it; a tap there frees the camera.
    ui::Image* touch = ui::Panel(root, "GarageTouch", {}, {0, 0, 0, 0}, true);
    // The panel is fully transparent and exists for its taps. It is made before the blocks so that
    // they lie over it and keep their own.
    touch->gameObject()->AddComponent<CustomButton_Controller>()->pointerClickEvent.Add(
        engine::Delegate<void()>(menu, &MenuBase_Main::Call_TapScreen));

    GameObject* car = ui::Panel(root, "Car", {0.02f, 0.84f, 0.36f, 0.98f}, palette::kPanel)->gameObject();
    menu->carNameText = Handle<Text_Controller>(CodeLabel(car, "Name", {0.03f, 0, 0.72f, 1}, 34));
    GameObject* tier = ui::Panel(car, "Tier", {0.75f, 0.1f, 0.97f, 0.9f}, palette::kTier)->gameObject();
    menu->tierText = Handle<ui::Text>(ui::Label(tier, "Value", {}, 32));
    // This is the rect of the badge panel around the number, not that of the number's label;
    // raceTextRect below is set the same way.
    menu->tierTextRect = Handle<ui::RectTransform>(tier->GetComponent<ui::RectTransform>());

    GameObject* column = ui::Area(root, "Stats", {0.02f, 0.12f, 0.36f, 0.8f})->gameObject();
    // Position i means the same stat in all four lists and equals its statIndex. An entry out of
    // step would give a stat another one's icon or code.
    for (int i = 0; i < 4; ++i) {
        menu->stats.emplace_back(Stat(column, i));
        menu->statsCodes.emplace_back(kStatCodes[i]);
        menuIcons->stats.push_back(menu->stats.back());
        menuIcons->statSprites.emplace_back(kStatCodes[i]);
    }

    Counter(*menuIcons, root, icons::kResources[0], {0.6f, 0.88f, 0.76f, 0.98f}, palette::kCoins);
    Counter(*menuIcons, root, icons::kResources[1], {0.78f, 0.88f, 0.9f, 0.98f}, palette::kBoosts);
    Button(root, "Options", {0.92f, 0.88f, 0.98f, 0.98f}, palette::kOptions, "",
           engine::Delegate<void()>(menu, &MenuBase_Main::Call_Options));

    ui::CanvasGroup* world = Group(root, "World", {0.68f, 0.22f, 0.98f, 0.62f});
    GameObject* block = world->gameObject();
    ui::Panel(block, "Frame", {}, palette::kPanel);
    // White, so that the world picture set later keeps its own colours.
    ui::Image* picture = ui::Panel(block, "Picture", {0.04f, 0.3f, 0.96f, 0.96f}, {1, 1, 1, 1});
    menu->worldImage = Handle<ui::Image>(picture);
    menu->worldText = Handle<Text_Controller>(CodeLabel(block, "Name", {0.04f, 0.03f, 0.6f, 0.28f}, 28));
    GameObject* race = ui::Panel(block, "Race", {0.64f, 0.05f, 0.96f, 0.26f}, palette::kTier)->gameObject();
    CodeLabel(race, "Label", {0, 0.5f, 1, 1}, 16, "race");
    menu->raceText = Handle<ui::Text>(ui::Label(race, "Number", {0, 0, 1, 0.55f}, 24));
    menu->raceTextRect = Handle<ui::RectTransform>(race->GetComponent<ui::RectTransform>());
    menu->worldCanvasGroup = Handle<ui::CanvasGroup>(world);

    // Hangs from the root, not from the world block, so the alpha of worldCanvasGroup does not
    // reach it.
    Button(root, "RaceButton", {0.72f, 0.04f, 0.98f, 0.18f}, palette::kRace, "race_Button",
           engine::Delegate<void()>(menu, &MenuBase_Main::Call_Race));

    Register(menu, "MainMenu");
    return menu;
}

}  // namespace screens
