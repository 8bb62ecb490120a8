#pragma once
// One row of the race-end order list: place, car name and picture, the model's or boss's portrait, the
// element, the stars, a background in the colour of the car's side and, in team races, the points scored.
// It slides in after its delay and, for the ladder mode, dissolves itself.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDissolve.h"
#include "race_view/raceend/StackLayout.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"
#include "toolkit/ui_language/Text_Controller.h"

class RowView_RaceEndOrder : public engine::Component {
public:
    // Portrait placement per portrait sprite.
    struct ModelPlace {
        const char* sprite;
        engine::Vector2 position, scale;
    };
    static const std::vector<ModelPlace>& modelData();
    // Installed per race by the race launch.
    static inline engine::Func<engine::Object*(const std::string&)> Return_ElementSprite;
    static inline engine::Func<engine::Object*(int)> Return_StarSprite;
    static constexpr int kAlwaysShownStars = 6;

    engine::Handle<engine::ui::RectTransform> rectTransform, carNameSlotRect;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup, bodyCanvasGroup, modelCanvasGroup, scoreCanvasGroup;
    engine::Handle<engine::Transform> pivot;
    engine::Handle<engine::ui::Image> backgroundImage, playerImage, carRenderImage, carElementImage, dissolveImage;
    engine::Handle<engine::ui::Text> textLabel, teamText, timeText, scoreText;
    engine::Handle<Text_Controller> carModelText;
    engine::Handle<AssetBundles_Image> modelImage;
    engine::Handle<StackLayout> starsLayout;
    std::vector<engine::Handle<engine::ui::Image>> stars;
    engine::Handle<engine::ui::UiDissolve> dissolve;
    engine::AnimationCurve movementAnimationCurve;
    engine::Color playerTeamColor{0, 1, 0, 1}, enemyTeamColor{1, 0, 0, 1}, userColor{1, 1, 1, 1};

    float maxValue = 0, delay = 0, dissolveTime = 1, alpha = 0, timer = 0, destroyTimer = 0;
    bool playing = false, destroy = false;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override { Step(); }

    void ApplyData(bool isPlayer, const std::string& carName, const std::string& element, int starsNumber,
                   int starsQuality, const std::string& modelName, const std::string& bossName, bool playerTeam,
                   bool showScore);
    void ApplyDataB(int raceIndex, int score, bool playerTeam);
    void PlayAnimation(float targetAlpha, int siblingIndex);
    void Initialize(float length) { maxValue = length; }
    void DestroyEffect();
    void HideScore();
    void AdjustSlots();
    void Step();
    // The score text of a player-team car: "+7", "0", "-3".
    static std::string ScoreText(int score);

private:
    void ShowPortrait(const std::string& name);
    void Advance(float dt, float realDt);
};
