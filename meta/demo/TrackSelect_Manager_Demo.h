#pragma once
// The demo track select: a chain of pages of the stand-alone menu (stage list, car colours and evolution,
// climate, game mode) that ends in a race request, and an automatic walk through it with random choices.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "meta/demo/ListView_StageSelect.h"
#include "meta/demo/TrackSelectData_Track.h"
#include "meta/demo/TrackSelect_Manager.h"
#include "shell/general/Menu_Page.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace engine {
class Sprite;
}

class TrackSelect_Manager_Demo : public engine::Component {
public:
    template <class T>
    using H = engine::Handle<T>;

    H<TrackSelect_Manager> manager;
    H<Menu_Page> stageSelect, carSelect, ambientSelect, gameModeSelect;
    H<engine::GameObject> sunnyButton, nightButton, sunsetButton, rainyButton, cloudyButton, fogButton;
    H<ListView_StageSelect> listView;
    H<engine::ui::Toggle> mirrorToggle, inverseToggle;
    H<engine::ui::Slider> assistanceSlider;
    H<CustomButton_Controller> playButton;
    H<Text_Controller> feedbackText;
    H<engine::ui::Image> fireElementImage, blueElementImage, greenElementImage, darkElementImage, lightElementImage;
    H<engine::ui::Image> evoImage;
    H<engine::ui::Image> selectedTrackImage, selectedCarImage;
    std::vector<TrackSelectData_Track> trackSelectData;
    std::string selectedWorld;
    int selectedTrack = 0;
    std::string gameMode;
    std::string climate;

    static inline bool automaticAI = false;
    static inline int targetTrack = -1;
    static inline engine::Event<Menu_Page*> onSummonMenuPageAction;
    static inline engine::Event<const std::string&, int> onSelectStageAction;
    static inline engine::Event<const std::string&> onSelectCarElementAction;
    static inline engine::Event<bool> onEvolveCarActiom;
    static inline engine::Event<bool> onCarChangeButtonPressAction;
    static inline engine::Event<> onCarChangeAction;
    static inline engine::Func<engine::Sprite*(const std::string&, const std::string&)> Return_CarSprite;

    void Call_SelectStage(const std::string& _world, int _track);
    void Set_Element(const std::string& _element);
    void Set_Evo(bool _evolved);
    void Call_Car_Red() { Set_Element("red"); }
    void Call_Car_Blue() { Set_Element("blue"); }
    void Call_Car_Green() { Set_Element("green"); }
    void Call_Car_Dark() { Set_Element("dark"); }
    void Call_Car_Light() { Set_Element("light"); }
    void Call_EvolveCar();
    void Call_SelectCar();
    void Call_OpenAmbient();
    void Call_SelectAmbient(const std::string& _climate);
    void Call_GameMode(const std::string& _mode);
    // Sends the race request once, for the first stage entry of the chosen world and track that offers
    // the chosen game mode; nothing when none does.
    void Play();
    void UpdateUI_StagePage();
    void UpdateUI_CarPage();
    void UpdateUI_GameModePage();
    void AutomaticSelection();
    engine::Task<void> AutomaticSelectionAsync();
    void OnCarChange();

    static void Garage_OnCarChange(const std::string& _car);
    static void Menu_OnSelectStage(const std::string& _world, int _track);

    // The colour set after `_element` in the automatic walk: dark, red, green, blue, light and round again.
    static std::string Return_NextElement(const std::string& _element);
    // The stage entries the list shows: the released ones, or all in debug mode.
    std::vector<TrackSelectData_Track> Return_ShownStages() const;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Summon(Menu_Page* _page);
    void Subscribe(bool _on);
    const TrackSelectData_Track* ChosenStage() const;
};
