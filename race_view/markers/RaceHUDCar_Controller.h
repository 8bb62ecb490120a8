#pragma once
// The marker over one car of the race: a small canvas in the scene that follows the car, faces the race
// camera's pivot and grows with its distance, showing a health bar in the car's side colour, the car's
// element and, for cars of a model, its portrait. The player's own marker stays hidden; the others fade
// in once the race has started and go while their car is destroyed or the race has ended.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "race/presentation/IRaceHUDCar_Controller.h"
#include "race_view/hud/IRaceHudCar_Marker.h"
#include "race_view/markers/ModelOffset.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"

class RaceHUDCar_Controller : public IRaceHUDCar_Controller, public IRaceHudCar_Marker {
public:
    static constexpr float MIN_VISUAL_HEALTH_SLIDER = 0.05f;
    // Lets every marker of a tutorial race show.
    static inline engine::Event<> onTutorialShowAction;
    // An element's icon; set per race by the race launch.
    static inline engine::Func<engine::Object*(const std::string&)> Return_ElementSprite;

    engine::Handle<engine::ui::Canvas> canvas;
    engine::Handle<engine::Transform> pivot;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup, elementGroup;
    engine::Handle<engine::ui::Image> healthBar, healthBarBackground, elementImage, modelBackgroundImage, modelMask;
    engine::Handle<engine::ui::RectTransform> elementPivot;
    engine::Handle<AssetBundles_Image> modelImage;
    std::vector<ModelOffset> modelOffset;
    bool hudEnabled = true;
    engine::AnimationCurve elementRotationEffect;
    float offset = 0.5f;
    engine::Color playerTeamColor{0, 1, 0, 1}, enemyTeamColor{1, 0, 0, 1};
    engine::Vector3 initialScale{0, 0, 0};

    engine::Handle<engine::Transform> positionTarget;
    bool playerTeam = false, teamRace = false, isTutorial = false, isPlayer = false, raceStarted = false,
         isAlive = true, tutorialShow = false, cancel = false;
    float sizeValue = 0, distance = 0;
    int speed = 0;
    engine::Handle<engine::Transform> _camearaPivot;
    int skipSizeCounter = 0;

    void Fields(engine::FieldVisitor& v) override;
    void LateUpdate() override { Follow(engine::Time::deltaTime()); }
    void OnDestroy() override;

    void Initialize(const std::string& model, const std::string& gameMode, engine::Transform* target, bool team,
                    const std::string& element, bool showElementUI, bool team_race) override;
    void OnMirror(bool mirror) override;
    void OnRaceStart() override;
    void OnRaceEnd() override;
    void Set_DistanceScore(float score) override { distance = score < 0 ? 0 : score; }
    void Set_Speed(int value) override { speed = value; }
    void OnHealthChange(int current, int max) override;
    void OnRespawn() override { isAlive = true; }
    void Destroy() override { isAlive = false; }
    void OnTeleportIA(engine::Vector3) override { skipSizeCounter = 2; }
    void OnOpenRaceEndCanvas() override { cancel = true; }

    void Set_User(bool player) override { isPlayer = player; }
    void ShowVisualElement(bool showElementUI) override;
    void TutorialShow() override;
    void OnTutorialShow() { tutorialShow = true; }

    // One frame after the others: follow the car, face the camera, size, fade.
    void Follow(float dt);
    // How full the health bar is for that health.
    float HealthFill(int current, int max) const;

private:
    void UpdateVisibility(float dt);
    void ShowPortrait(const std::string& model);
    bool subscribed_ = false;
};
