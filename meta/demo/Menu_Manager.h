#pragma once
// The stand-alone menu: a stack of menu pages over the garage, the garage's main buttons while no page is
// open, the back button, and the choice of the demo car among the released cars of the catalogue, kept in
// "demo.dat". When its scene starts it loads the garage, shows the demo car and opens its default page.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/ui/GraphicRaycaster.h"
#include "shell/general/Menu_Page.h"
#include "shell/general/Sprites_Config.h"
#include "toolkit/ui_utils/CanvasController.h"
#include "toolkit/ui_utils/UITouchDetector.h"

class Menu_Manager : public engine::Component {
public:
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kGarageScene = "Garage";
    static constexpr const char* kGarageBundle = "garage";
    static constexpr const char* kCarBundlePrefix = "car - ";
    static constexpr const char* kMenuMusic = "Music - Menu";
    // How long the garage load waits for the demo car's bundle before it opens the menu without it.
    static constexpr double kCarBundleTimeoutMs = 10000;

    engine::Handle<Menu_Page> defaultPage;
    engine::Handle<CanvasController> menuGroup;
    engine::Handle<CanvasController> buttonsContainer;
    engine::Handle<CanvasController> returnButton;
    engine::Handle<engine::ui::GraphicRaycaster> garageMenuGraphicRaycaster;
    engine::Handle<UITouchDetector> uITouchDetector;
    engine::Handle<Sprites_Config> spritesConfig;
    engine::Handle<Menu_Page> currentCanvasOpened;
    std::vector<engine::Handle<Menu_Page>> prevCanvasOpened;
    std::function<void()> garageLoaded;

    static inline engine::Handle<Menu_Manager> instance;
    static inline engine::Event<bool> menuStateAction;
    static inline engine::Event<bool, bool> returnButtonAction;
    static inline engine::Event<const std::string&> onChangeCarAction;
    static inline engine::Event<> onOpenSettingsAction;

    void Call_EnableCanvas(Menu_Page* _page);
    void Call_DisableOpenedCanvas();
    void ActivateGarageCanvas(bool _state);
    void ReturnButtonAction(bool _blockCamera);
    void ReturnButtonState(bool _state);
    void EnableMenu();
    void DisableMenu();
    // Steps to the next released car (any car in debug mode), wrapping round the catalogue. With no
    // released car the search stops after one round and the car stays as it was.
    void ChangeCar(bool _right);
    void Set_Car(const std::string& _car);
    void Call_Settings();
    void LoadScene_Garage();
    engine::Task<void> LoadSceneGarageFaded();

    static engine::Task<void> LoadGarageSceneAsync();
    static engine::Task<void> UnloadGarageSceneAsync();
    static void ShowCar_ChangeCar(bool _right);
    static void Garage_Initialized();
    static void Game_EnableMenu();
    static void Game_MenuCanvasActive(bool _state);
    static void Garage_ShowUi(bool _state);
    static void Menu_TrackSelect_MenuPage(Menu_Page* _page);
    static void Game_LoadScene_Garage();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;

private:
    static void SetCanvas(CanvasController* _canvas, bool _state);
    static void SetRaycaster(Menu_Page* _page, bool _state);
    engine::Task<void> StartAsync();
};
