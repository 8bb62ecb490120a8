#pragma once
// The main menu over the 3D garage: the tier car's name and tier, its four stat upgrades, the coin and boost
// counters, the next race (world name, track picture, race number), and the race and options buttons. The
// race button downloads the world's content first when it is missing.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "meta/displays/garage/Main_Garage.h"
#include "meta/menus/MenuBase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class Main_Stat;
class Text_Controller;

class MenuBase_Main : public MenuBase {
public:
    // The world that comes with the game: it starts without a content check.
    static constexpr const char* kBuiltInWorld = "coast";
    static constexpr const char* kUpgradeSounds = "UI (Meta)";

    Main_Garage garage;
    engine::Handle<Text_Controller> carNameText;
    engine::Handle<engine::ui::Text> tierText;
    engine::Handle<engine::ui::RectTransform> tierTextRect;
    std::vector<engine::Handle<Main_Stat>> stats;
    std::vector<std::string> statsCodes;
    engine::Handle<engine::ui::Text> raceText;
    engine::Handle<engine::ui::RectTransform> raceTextRect;
    engine::Handle<Text_Controller> worldText;
    engine::Handle<engine::ui::Image> worldImage;
    engine::Handle<engine::ui::CanvasGroup> worldCanvasGroup;
    engine::Event<> onGarageLoadedAction, onCarMaxedAction, onStartRaceAction, onOptionsAction;

    // Loads the garage view, then raises the garage-loaded event.
    engine::Task<void> LoadAsync();
    void UpdateCarData();
    void UpdateRaceData();
    void UpdateCarProgressData();
    void OnUpgrade(int _statIndex);
    void Call_Race();
    void StartRace();
    void HideWorld();
    void Call_TapScreen() { garage.CamUnlocked(false); }
    void Call_Options() { onOptionsAction.Invoke(); }
    void OnChangeLanguage();
    // The next race's world and track, as the race builder will choose them (track -1 without a world).
    static std::pair<std::string, int> Return_NextTrack();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<void> RebuildRaceTextNextFrame();
    std::string world_;
    bool listening_ = false;
};
