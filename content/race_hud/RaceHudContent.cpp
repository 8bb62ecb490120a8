/*
 * Assembles the race HUD as a tree of interface objects and turns it into bundle data.
 * BuildTemplate makes a detached root with its canvas and calls one function per layer; each
 * returns its controller with the handles filled in, and RaceHud_References gathers these
 * controllers in one place. BundleBytes packs that tree and the marker template in memory, while
 * WriteBundleSource writes both as JSON files with a manifest and, given a worlds folder, adds
 * baked minimaps and their pictures. Layers that open on demand are built with their canvas
 * switched off.
 */
#include "content/race_hud/RaceHudContent.h"

#include "content/race_hud/HudBuild.h"
#include "content/race_hud/HudMinimaps.h"
#include "engine/bundles/Sprite.h"
#include "engine/render/ImageConversion.h"
#include "content/race_hud/MarkerContent.h"
#include "content/race_hud/RaceEndContent.h"
#include "race_view/raceend/Canvas_CinematicEnd.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/bundles/BundleWriter.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiShine.h"
#include "race_view/hud/ButtonGlow.h"
#include "race_view/hud/Canvas_CinematicBar.h"
#include "race_view/hud/Canvas_CinematicStart.h"
#include "race_view/hud/Canvas_FPSWarning.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_Pause.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/Canvas_Tutorial.h"
#include "race_view/hud/Content_Notification_Kill.h"
#include "race_view/hud/Grower.h"
#include "race_view/hud/HandMovement.h"
#include "race_view/hud/RaceData_ApproachIndicator.h"
#include "race_view/hud/RaceData_Notification.h"
#include "race_view/hud/RaceData_Player.h"
#include "race_view/hud/RaceData_Time.h"
#include "race_view/hud/RaceData_TopRight.h"
#include "race_view/hud/RaceHud_References.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_utils/SafeAreaFitter.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

using namespace hud_build;

namespace {
// ---- Race data ----

RaceData_Player* PlayerCard(GameObject* parent) {
    // The health and nitro blocks both start at 112, clear of the portrait, which ends at 10 + 90
    // = 100, and end at 112 + 196 = 308 within the card's 320.
    GameObject* card = Node(parent, "Player", At({0, 1}, {0, 1}, {20, -20}, {320, 110}));
    auto* p = card->AddComponent<RaceData_Player>();
    Img(card, "Backdrop", Full(), kPanel);
    p->carMaskImage = H(Img(card, "Mask", At({0, 0.5f}, {0, 0.5f}, {5, 0}, {100, 100}), {0.5f, 0.5f, 0.5f, 1}));
    p->carImage = H(Img(card, "Portrait", At({0, 0.5f}, {0, 0.5f}, {10, 0}, {90, 90}), {0.75f, 0.75f, 0.8f, 1}));
    p->elementImage = H(Img(card, "Element", At({0, 1}, {0, 1}, {8, -8}, {28, 28}), kWhite));
    GameObject* health = Node(card, "Health", At({0, 1}, {0, 1}, {112, -14}, {196, 26}));
    // The four health bars share one rectangle and are stacked from the line up to the fill. With
    // the damage at 0.8 and the fill at 0.6, the strip between them, 0.2 * 196 = 39 units, shows
    // the damage colour; a fill created before the damage would be covered by it.
    p->healthBackgroundLineImage = H(Bar(health, "Line", Full(), {0.3f, 0.3f, 0.3f, 1}, 0));
    p->healthBackgroundLineImage->fillOrigin = 1;
    p->healthBackgroundImage = H(Bar(health, "Background", Full(), {0.15f, 0.15f, 0.15f, 1}));
    p->healthDamageImage = H(Bar(health, "Damage", Full(), kDamage));
    p->healthImage = H(Bar(health, "Fill", Full(), kHealth));
    p->healthText = H(Label(health, "Text", Full(), "", 18));
    GameObject* nitro = Node(card, "Nitro", At({0, 1}, {0, 1}, {112, -56}, {196, 40}));
    // One group at 0 hides the whole nitro block, whatever its bars hold. The main bars are 22
    // high and the heavy ones sit at -24, which leaves a gap of 2 between the two rows.
    p->nitroCanvasGroup = H(Group(nitro, 0));
    p->nitroBackgroundSliderB = H(Bar(nitro, "BackgroundB", At({0, 1}, {0, 1}, {0, 0}, {150, 22}), {0.2f, 0.2f, 0.25f, 1}));
    p->nitroBackgroundSlider = H(Bar(nitro, "Background", At({0, 1}, {0, 1}, {0, 0}, {150, 22}), {0.25f, 0.25f, 0.3f, 1}));
    p->nitroBlockedSlider = H(Bar(nitro, "Blocked", At({0, 1}, {0, 1}, {0, 0}, {150, 22}), {0.1f, 0.1f, 0.1f, 1}, 0));
    // The blocked part fills from the end opposite to the value: at 0.2 it covers the last 30 of
    // the 150 units.
    p->nitroBlockedSlider->fillOrigin = 1;
    p->heavyNitroBacgroundSlider = H(Bar(nitro, "HeavyBackground", At({0, 1}, {0, 1}, {0, -24}, {150, 6}), {0.3f, 0.2f, 0.4f, 1}, 0));
    p->nitroCurrentValueSliderB = H(Bar(nitro, "ValueB", At({0, 1}, {0, 1}, {0, 0}, {150, 22}), {0.05f, 0.4f, 0.6f, 1}, 0));
    p->nitroCurrentValueSlider = H(Bar(nitro, "Value", At({0, 1}, {0, 1}, {0, 0}, {150, 22}), kNitro, 0));
    p->heavyNitroCurrentValueSlider = H(Bar(nitro, "HeavyValue", At({0, 1}, {0, 1}, {0, -24}, {150, 6}), {0.75f, 0.3f, 1, 1}, 0));
    p->heavyNitroCurrentValueSliderB = H(Bar(nitro, "HeavyValueB", At({0, 1}, {0, 1}, {0, -24}, {150, 6}), {0.6f, 0.2f, 0.9f, 1}, 0));
    // This node has the place and size of the main bar, so the four bars in it can simply fill it
    // and still line up, and one group fades them together.
    GameObject* glow = Node(nitro, "Glow", At({0, 1}, {0, 1}, {0, 0}, {150, 22}));
    p->nitroGlowCanvasGroup = H(Group(glow, 0));
    p->nitroGlowSliderA = H(Bar(glow, "A", Full(), {0.6f, 0.9f, 1, 0.6f}, 0));
    p->nitroGlowSliderB = H(Bar(glow, "B", Full(), {0.8f, 1, 1, 0.4f}, 0));
    p->glowSliderImage = H(Bar(glow, "Slider", Full(), {1, 1, 1, 0.3f}, 0));
    p->glowSliderImageB = H(Bar(glow, "SliderB", Full(), {1, 1, 1, 0.2f}, 0));
    GameObject* heavyGlow = Node(nitro, "HeavyGlow", At({0, 1}, {0, 1}, {0, -24}, {150, 6}));
    p->heavyNitroGlowCanvasGroup = H(Group(heavyGlow, 0));
    p->heavyNitroGlowSliderA = H(Bar(heavyGlow, "A", Full(), {0.9f, 0.6f, 1, 0.6f}, 0));
    p->heavyNitroGlowSliderB = H(Bar(heavyGlow, "B", Full(), {1, 0.8f, 1, 0.4f}, 0));
    // The curve begins and ends at 0.2, so it can repeat without a jump.
    p->nitroActivatedGlowCurve = engine::AnimationCurve({{0, 0.2f}, {0.25f, 1}, {0.5f, 0.2f}});
    // The heavy marker and the lock share one spot, 4 units past the bar's end at 150. The boosts
    // count and the ads icon further down share the last 24 units of the block in the same way, so
    // changing the place of one of a pair means changing the other.
    p->heavyNitroEnabled = H(Img(nitro, "HeavyMarker", At({0, 1}, {0, 1}, {154, 0}, {14, 22}), kWhite));
    p->lockImage = H(Img(nitro, "Lock", At({0, 1}, {0, 1}, {154, 0}, {14, 22}), kWhite));
    p->evoShiny = H(Node(nitro, "Shine", At({0, 1}, {0, 1}, {0, 0}, {150, 22}))->AddComponent<ui::UiShine>());
    p->nitroBoostsText = H(Label(nitro, "Boosts", At({1, 1}, {1, 1}, {0, 0}, {24, 22}), "", 18));
    GameObject* ads = Node(nitro, "Ads", At({1, 1}, {1, 1}, {0, 0}, {24, 22}));
    p->adsCanvasGroup = H(Group(ads, 0));
    Img(ads, "Icon", Full(), {1, 0.8f, 0.2f, 0.5f});
    // A node without size at the middle of the main bar: 150 / 2 = 75 across and 22 / 2 = 11 down.
    p->nitroEffectPivot = H(Node(nitro, "EffectPivot", At({0, 1}, {0, 1}, {75, -11}, {0, 0}))->transform());
    // Makes one emitter and returns its handle, so that the bursts can be set afterwards.
    // Particles live for 0.3, so the speed decides how far they get: about 60 * 0.3 = 18 units for
    // the slider effect and 200 * 0.3 = 60 for the evo burst.
    auto effect = [&](const std::string& name, Color c, float speed) {
        auto* fx = Node(nitro, name, At({0, 1}, {0, 1}, {75, -11}, {150, 22}))->AddComponent<ui::UiParticles>();
        fx->color = c;
        fx->raycastTarget = false;
        fx->speed = speed;
        fx->lifetime = 0.3f;
        return H(fx);
    };
    p->nitroSliderEffect = effect("SliderEffect", {0.6f, 0.95f, 1, 0.8f}, 60);
    p->nitroSliderEffect->bursts = {{0, 4}, {0.1f, 4}, {0.2f, 4}};
    p->nitroSliderEffectImage = H(Img(nitro, "SliderEffectImage", At({0, 1}, {0, 1}, {0, 0}, {150, 22}), {1, 1, 1, 0.15f}));
    p->nitroAuraEffect = effect("Aura", {0.3f, 0.8f, 1, 0.7f}, 80);
    p->nitroAuraEffect->bursts = {{0, 6}, {0.15f, 6}, {0.3f, 6}};
    p->nitroAuraEvoEffect = effect("AuraEvo", {0.8f, 0.4f, 1, 0.7f}, 80);
    p->nitroAuraEvoEffect->bursts = {{0, 6}, {0.15f, 6}, {0.3f, 6}};
    p->nitroAuraEvoBurstEffect = effect("AuraEvoBurst", {1, 0.7f, 1, 0.9f}, 200);
    p->nitroAuraEvoBurstEffect->bursts = {{0, 16}};
    p->nitroIncreaseEffect = effect("Increase", {0.7f, 0.95f, 1, 1}, 150);
    // The loop copies the handles, so it has to come after they are assigned.
    // nitroAuraEvoBurstEffect is not in the list: code that walks particles does not reach it.
    for (auto* fx : {&p->nitroSliderEffect, &p->nitroAuraEffect, &p->nitroAuraEvoEffect, &p->nitroIncreaseEffect})
        p->particles.push_back(*fx);
    return p;
}

RaceData_TopRight* Position(GameObject* parent) {
    // The offset of -130 keeps the box clear of the corner buttons, which InputLayer puts 20 to
    // 110 units from the right edge. KillFeed uses the same offset for the same column.
    GameObject* box = Node(parent, "TopRight", At({1, 1}, {1, 1}, {-130, -20}, {200, 80}));
    auto* top = box->AddComponent<RaceData_TopRight>();
    Img(box, "Backdrop", Full(), kPanel);
    // The order is right-aligned and ends at 110, the total is left-aligned and starts at 112, so
    // the two read as one figure with either one or two digits. The dash and the /8 stand there
    // until real values are set.
    top->playerOrderText = H(Label(box, "Order", At({0, 0.5f}, {0, 0.5f}, {10, 0}, {100, 70}), "-", 56,
                                   ui::TextAnchor::MiddleRight));
    top->totalCarOrderText = H(Label(box, "Total", At({0, 0.5f}, {0, 0.5f}, {112, -10}, {70, 40}), "/8", 30,
                                     ui::TextAnchor::MiddleLeft));
    top->speedText = H(Label(box, "Speed", At({0, 0}, {0, 1}, {0, -4}, {200, 30}), "", 22));
    return top;
}

RaceData_Time* Timer(GameObject* parent) {
    GameObject* box = Node(parent, "Time", At({0.5f, 1}, {0.5f, 1}, {0, -20}, {220, 52}));
    auto* time = box->AddComponent<RaceData_Time>();
    Img(box, "Backdrop", Full(), kPanel);
    auto& t = time->timerTextData;
    // The columns touch one another: the digits end at 8 + 50 = 58 where the colon starts, the
    // next ones start at 74, 124 and 140, and the last ends at 212. That leaves 8 units at the
    // right of the 220 wide box, as at the left, so widening one column means shifting the rest.
    t.minuteText = H(Label(box, "Minutes", At({0, 0.5f}, {0, 0.5f}, {8, 0}, {50, 48}), "00", 34));
    t.separators.push_back(H(Label(box, "Colon", At({0, 0.5f}, {0, 0.5f}, {58, 0}, {16, 48}), ":", 34)));
    t.secondsText = H(Label(box, "Seconds", At({0, 0.5f}, {0, 0.5f}, {74, 0}, {50, 48}), "00", 34));
    t.separators.push_back(H(Label(box, "Dot", At({0, 0.5f}, {0, 0.5f}, {124, 0}, {16, 48}), ".", 34)));
    t.milisecondsText = H(Label(box, "Milliseconds", At({0, 0.5f}, {0, 0.5f}, {140, 0}, {72, 48}), "000", 34));
    return time;
}

RaceData_ApproachIndicator* Approach(GameObject* parent) {
    GameObject* box = Node(parent, "Approach", At({0.5f, 0}, {0.5f, 0.5f}, {0, 330}, {80, 80}));
    auto* a = box->AddComponent<RaceData_ApproachIndicator>();
    a->canvasGroup = H(Group(box, 0));
    a->indicatorRectTransform = H(box->GetComponent<ui::RectTransform>());
    GameObject* aura = Node(box, "Aura", Full());
    a->auraCanvasGroup = H(Group(aura, 0));
    Img(aura, "Glow", Full(), {1, 0.3f, 0.2f, 0.6f});
    a->elementImage = H(Img(box, "Element", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48}), kWhite));
    return a;
}

RaceData_Notification* KillFeed(GameObject* parent) {
    GameObject* feed = Node(parent, "Notifications", At({1, 1}, {1, 1}, {-130, -120}, {300, 300}));
    auto* n = feed->AddComponent<RaceData_Notification>();
    // The four cards are made ahead and lie on one another in the topmost place, 50 high with the
    // centre 25 below the feed's top. Nothing here spreads them out; the card gets its
    // rectTransform so that it can be moved.
    for (int i = 0; i < 4; ++i) {
        GameObject* go = Node(feed, "Kill " + std::to_string(i), At({0.5f, 1}, {0.5f, 0.5f}, {0, -25}, {280, 50}));
        auto* card = go->AddComponent<Content_Notification_Kill>();
        card->canvasGroup = H(Group(go, 0));
        card->rectTransform = H(go->GetComponent<ui::RectTransform>());
        GameObject* pivot = Node(go, "Pivot", Full());
        card->pivot = H(pivot->transform());
        GameObject* data = Node(pivot, "Data", Full());
        card->dataCanvasGroup = H(Group(data, 0));
        // x serves as anchor and pivot at once, which mirrors the side: 0 sets the parts against
        // the left edge, 1 against the right. Two sides of 120 leave 280 - 240 = 40 units in the
        // middle for the 24 wide skull. The handles are filled through the references.
        auto side = [&](const std::string& name, float x, auto& image, auto& background, auto& line, auto& crown) {
            background = H(Img(data, name + " Background", At({x, 0.5f}, {x, 0.5f}, {0, 0}, {120, 46}), kPanel));
            line = H(Img(data, name + " Line", At({x, 0}, {x, 0}, {0, 0}, {120, 4}), kWhite));
            ui::Image* car = Img(data, name + " Car", At({x, 0.5f}, {x, 0.5f}, {0, 2}, {80, 40}), {0.8f, 0.8f, 0.85f, 1});
            car->preserveAspect = true;  // the portraits are square
            image = H(car);
            crown = H(Img(data, name + " Crown", At({x, 1}, {x, 1}, {0, 0}, {20, 14}), {1, 0.85f, 0.2f, 1}));
            crown->SetEnabled(false);
        };
        side("Left", 0, card->leftCarImage, card->leftCarBackground, card->leftCarLine, card->leftCrown);
        side("Right", 1, card->rightCarImage, card->rightCarBackground, card->rightCarLine, card->rightCrown);
        Img(data, "Skull", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {24, 24}), {0.95f, 0.95f, 0.95f, 1});
        // The flash hangs beside Data under Pivot, so it moves with the card but fades by its own
        // group.
        GameObject* flash = Node(pivot, "Flash", Full());
        card->fadeCanvasGroup = H(Group(flash, 0));
        Img(flash, "White", Full(), kWhite);
        n->notifications.push_back(H<Content_Notification>(card));
    }
    return n;
}

Canvas_RaceData* RaceDataLayer(GameObject* parent) {
    CanvasController* layer = Layer(parent, "Canvas_RaceData", 1);
    GameObject* go = layer->gameObject();
    auto* c = go->AddComponent<Canvas_RaceData>();
    c->gameCanvas = H(layer);
    // The parts hang under one Content node so that gameHideGroup can hide them together without
    // disturbing the layer's canvas or the groups inside the parts.
    GameObject* content = Node(go, "Content", Full());
    c->gameHideGroup = H(Group(content));
    c->player = H(PlayerCard(content));
    c->topRight = H(Position(content));
    c->raceData_Time = H(Timer(content));
    c->approachIndicator = H(Approach(content));
    c->raceData_Notification = H(KillFeed(content));
    return c;
}

// ---- Input ----

Canvas_Input* InputLayer(GameObject* parent) {
    CanvasController* layer = Layer(parent, "Canvas_Input", 2);
    GameObject* go = layer->gameObject();
    auto* c = go->AddComponent<Canvas_Input>();
    c->canvasController = H(layer);
    // Inputs holds the steering, brake, throttle and skill groups, so one state on it covers the
    // four while each can still be switched alone. The corner buttons hang beside Inputs, directly
    // under the layer, and do not follow it.
    c->inputsCanvasController = H(SubGroup(go, "Inputs"));
    GameObject* inputs = c->inputsCanvasController->gameObject();
    c->steeringButtonsGroup = H(SubGroup(inputs, "Steering"));
    GameObject* steering = c->steeringButtonsGroup->gameObject();
    c->leftUiButton = H(Button(steering, "Left", At({0, 0}, {0, 0}, {50, 25}, {400, 250}), kButton, "<"));
    c->rightUiButton = H(Button(steering, "Right", At({1, 0}, {1, 0}, {-50, 25}, {400, 250}), kButton, ">"));
    c->leftUiRectTransform = H(c->leftUiButton->gameObject()->GetComponent<ui::RectTransform>());
    c->rightUiRectTransform = H(c->rightUiButton->gameObject()->GetComponent<ui::RectTransform>());
    c->brakeButtonsGroup = H(SubGroup(inputs, "Brake"));
    GameObject* brake = c->brakeButtonsGroup->gameObject();
    // The two brakes lie side by side from the right edge, 0 to 200 and 200 to 400. The Right
    // steering button lies there too, from 50 to 450, so which group is switched on decides what a
    // touch there does.
    c->leftBrakeButton = H(Button(brake, "LeftBrake", At({1, 0}, {1, 0}, {-200, 25}, {200, 250}), kBrake, "B"));
    c->rightBrakeButton = H(Button(brake, "RightBrake", At({1, 0}, {1, 0}, {0, 25}, {200, 250}), kBrake, "B"));
    // The cars accelerate on their own: the throttle buttons are there for layouts that want them.
    c->throttleButtonsGroup = H(SubGroup(inputs, "Throttle"));
    // Alpha 0 alone would leave invisible buttons that still take touches, so blocksRaycasts goes
    // off as well, and showing them means setting both back.
    c->throttleButtonsGroup->canvasGroup->alpha = 0;
    c->throttleButtonsGroup->canvasGroup->blocksRaycasts = false;
    GameObject* throttle = c->throttleButtonsGroup->gameObject();
    c->leftThrottleButton = H(Button(throttle, "LeftThrottle", At({0, 0}, {0, 0}, {460, 25}, {120, 120}), kButton));
    c->rightThrottleButton = H(Button(throttle, "RightThrottle", At({1, 0}, {1, 0}, {-460, 25}, {120, 120}), kButton));
    c->skillButtonsGroup = H(SubGroup(inputs, "Skills"));
    GameObject* skills = c->skillButtonsGroup->gameObject();
    // Builds one slot and fills five handles through its references, so left and right differ just
    // in anchor and in the sign of x. At a height of 300 the box clears the steering buttons,
    // whose top is at 25 + 250 = 275, and at 140 it clears the corner column, which ends at 110.
    auto slot = [&](const std::string& name, Vector2 anchor, float x, auto& button, auto& group, auto& progress,
                    auto& shine, auto& pivot) {
        GameObject* box = Node(skills, name, At(anchor, anchor, {x, 300}, {150, 150}));
        group = H(Group(box));
        pivot = H(box->transform());
        button = H(Button(box, "Button", Full(), kSkill, "N"));
        auto* fill = Img(box, "Progress", At({0.5f, 0}, {0.5f, 0}, {0, -10}, {150, 8}), kWhite);
        // A fill amount has an effect on a filled image alone; without this type the bar would
        // show its full width whatever the progress.
        fill->type = ui::Image::Type::Filled;
        fill->fillMethod = ui::Image::FillMethod::Horizontal;
        progress = H(fill);
        auto* s = Node(box, "Shine", Full())->AddComponent<ui::UiShine>();
        s->color = {1, 1, 1, 0.6f};
        // The shine covers the whole button, so as a raycast target it would take the button's
        // touches.
        s->raycastTarget = false;
        shine = H(s);
    };
    // Inward of the corner buttons' column, above the steering buttons.
    slot("LeftSkill", {0, 0}, 140, c->leftNitroButton, c->leftSkillCanvasGroup, c->leftSkillProgressImage,
         c->leftSkillShiny, c->leftSkillPivot);
    slot("RightSkill", {1, 0}, -140, c->rightNitroButton, c->rightSkillCanvasGroup, c->rightSkillProgressImage,
         c->rightSkillShiny, c->rightSkillPivot);
    // The glow hangs under the right slot, so the slot call for it has to come first: until then
    // rightSkillPivot is empty. The left slot gets no glow.
    GameObject* glow = Node(c->rightSkillPivot->gameObject(), "Glow", Full());
    auto* buttonGlow = glow->AddComponent<ButtonGlow>();
    buttonGlow->canvasGroup = H(Group(glow, 0));
    buttonGlow->alphaCurve = engine::AnimationCurve({{0, 0}, {0.3f, 1}, {1, 0}});
    Img(glow, "Light", Full(), {0.6f, 0.95f, 1, 0.5f});
    c->rightButtonGlow = H(buttonGlow);
    // The buttons form a column in steps of 100 and are 90 high, which leaves gaps of 10. Each has
    // its own controller, so one can be hidden without the others.
    auto corner = [&](const std::string& name, float y, auto& canvas, auto& button, const std::string& caption) {
        canvas = H(SubGroup(go, name, At({1, 1}, {1, 1}, {-20, y}, {90, 90})));
        button = H(Button(canvas->gameObject(), "Button", Full(), {0.1f, 0.12f, 0.2f, 0.7f}, caption));
    };
    corner("Pause", -20, c->pauseButtonCanvas, c->pauseButton, "II");
    corner("Camera", -120, c->changeCameraPositionButtonCanvas, c->changeCameraPositionButton, "C");
    corner("Auto", -220, c->changeAiButtonCanvas, c->changeAiButton, "A");
    c->changeAiImage = H(c->changeAiButton->gameObject()->GetComponent<ui::Image>());
    return c;
}

// ---- Pause ----

Canvas_Pause* PauseLayer(GameObject* parent) {
    CanvasController* layer = Layer(parent, "Canvas_Pause", 5);
    layer->canvas->SetEnabled(false);
    GameObject* go = layer->gameObject();
    auto* c = go->AddComponent<Canvas_Pause>();
    c->canvasController = H(layer);
    GameObject* backdrop = Node(go, "Backdrop", Full());
    c->fadeCanvasGroup = H(Group(backdrop, 0));
    Img(backdrop, "Shade", Full(), {0, 0, 0, 0.6f}, true);
    GameObject* main = Node(go, "Main", Full());
    c->mainGroup = H(Group(main));
    // Left and Right take half the screen each through their anchors and have no size of their
    // own, so they follow the screen's width. Their panels stand 10 units to either side of the
    // middle. The halves have separate pivot handles, so each can be moved with all it holds.
    GameObject* left = Node(main, "Left", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    c->leftPivot = H(left->transform());
    Img(left, "Panel", At({1, 0.5f}, {1, 0.5f}, {-10, 0}, {380, 420}), kPanel);
    Localised(left, "Title", At({1, 0.5f}, {1, 0.5f}, {-20, 120}, {360, 80}), 56, kWhite)->textCode = "HUD_Pause";
    c->stageText = H(Label(left, "Stage", At({1, 0.5f}, {1, 0.5f}, {-20, 40}, {360, 50}), "", 30,
                           ui::TextAnchor::MiddleRight));
    GameObject* right = Node(main, "Right", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    c->rightPivot = H(right->transform());
    Img(right, "Panel", At({0, 0.5f}, {0, 0.5f}, {10, 0}, {380, 420}), kPanel);
    // Steps of 90 with a height of 70 leave gaps of 20 between the buttons. Quit continues the
    // steps at -135 but is built separately, since it has another colour and a controller of its
    // own.
    auto button = [&](const std::string& name, float y, const std::string& caption) {
        return H(Button(right, name, At({0, 0.5f}, {0, 0.5f}, {40, y}, {300, 70}), {0.2f, 0.5f, 0.9f, 1}, caption));
    };
    c->resumeButton = button("Resume", 135, "HUD_Resume");
    c->restartButton = button("Restart", 45, "HUD_Restart");
    c->settingsButton = button("Settings", -45, "HUD_Settings");
    GameObject* quit = Node(right, "QuitCanvas", Full());
    // This controller is added by hand and not through SubGroup, so its canvasGroup has to be set
    // by hand too.
    auto* quitController = quit->AddComponent<CanvasController>();
    quitController->canvasGroup = H(Group(quit));
    c->quitButtonCanvasGroup = H(quitController);
    c->quitButton = H(Button(quit, "Quit", At({0, 0.5f}, {0, 0.5f}, {40, -135}, {300, 70}), {0.7f, 0.2f, 0.2f, 1}, "HUD_Quit"));
    c->hideButton = H(Button(main, "Hide", At({0, 0}, {0, 0}, {30, 30}, {90, 60}), kButton, "-"));
    // Show has the same place and size as Hide but hangs in another group, so swapping the two
    // groups puts one button where the other was. Inside Main it would vanish together with the
    // menu it is meant to bring back.
    GameObject* hidden = Node(go, "Hidden", Full());
    c->hiddenGroup = H(Group(hidden, 0));
    c->showButton = H(Button(hidden, "Show", At({0, 0}, {0, 0}, {30, 30}, {90, 60}), kButton, "+"));
    return c;
}

// ---- Intro, bars, tutorial, frame-rate warning ----


Canvas_CinematicStart* IntroLayer(GameObject* parent) {
    CanvasController* layer = Layer(parent, "Canvas_CinematicStart", 3);
    GameObject* go = layer->gameObject();
    auto* c = go->AddComponent<Canvas_CinematicStart>();
    GameObject* fade = Node(go, "Fade", Full());
    c->fadeGroup = H(Group(fade, 0));
    Img(fade, "Shade", Full(), {0, 0, 0, 0.5f});
    // The fade stays at 0 until 1, then reaches 0.6 at 4.35 and 1 at 5.35. The second key holds
    // the flat start; without it the fade would set in at once.
    c->fadeCurve = engine::AnimationCurve({{0, 0}, {1, 0}, {4.35f, 0.6f}, {5.35f, 1}});
    auto piece = [&](const std::string& name, const Place& p, auto& rect, auto& group) {
        GameObject* g = Node(go, name, p);
        rect = H(g->GetComponent<ui::RectTransform>());
        group = H(Group(g, 0));
        Img(g, "Image", Full(), {1, 0.75f, 0.1f, 0.8f});
    };
    piece("Corner1", At({0, 1}, {0, 1}, {0, 0}, {240, 12}), c->corner1, c->corner1CanvasGroup);
    piece("Corner2", At({1, 0}, {1, 0}, {0, 0}, {240, 12}), c->corner2, c->corner2CanvasGroup);
    piece("Side1", At({0, 0.5f}, {0, 0.5f}, {0, 0}, {12, 160}), c->side1, c->side1CanvasGroup);
    piece("Side2", At({1, 0.5f}, {1, 0.5f}, {0, 0}, {12, 160}), c->side2, c->side2CanvasGroup);
    GameObject* info = Node(go, "Info", At({0.5f, 0}, {0.5f, 0}, {0, 140}, {700, 200}));
    // Each call appends its fade to dataFades, so the order of the calls below is the order in
    // that list: name, stars, music, stage, line. Moving a call changes the indices. Unscaled time
    // keeps the fades independent of the game's time scale.
    auto step = [&](const std::string& name, const Place& p) {
        GameObject* g = Node(info, name, p);
        auto* fadeIn = g->AddComponent<Visual_DataFade>();
        fadeIn->canvasGroup = H(Group(g, 0));
        fadeIn->unscaledDeltaTime = true;
        c->dataFades.push_back(H(fadeIn));
        return g;
    };
    GameObject* name = step("Name", At({0.5f, 1}, {0.5f, 1}, {0, 0}, {700, 70}));
    // Four versions of the name lie in one rectangle, in different colours. The step's fade covers
    // them together, so it cannot serve to choose between them.
    c->startCarText = H(Localised(name, "Car", Full(), 52, kWhite));
    c->startCarTextSilver = H(Localised(name, "Silver", Full(), 52, {0.8f, 0.85f, 0.9f, 1}));
    c->startCarTextGold = H(Localised(name, "Gold", Full(), 52, {1, 0.8f, 0.2f, 1}));
    c->startCarTextEvo = H(Localised(name, "Evo", Full(), 52, {0.8f, 0.4f, 1, 1}));
    GameObject* stars = step("Stars", At({0.5f, 1}, {0.5f, 1}, {0, -75}, {300, 50}));
    // The stars start at 10 + 58 * i: the last begins at 242 and ends at 290 in the 300 wide node,
    // with 10 units free at either end. A sixth would not fit.
    for (int i = 0; i < 5; ++i) {
        ui::Image* star = Img(stars, "Star " + std::to_string(i), At({0, 0.5f}, {0, 0.5f}, {10 + 58.0f * i, 0}, {48, 48}),
                              {1, 0.85f, 0.2f, 1});
        auto* bound = star->gameObject()->AddComponent<AssetBundles_Image>();
        bound->SetImage(star);
        bound->SetAssetBundleName("ui_metagame_menurace");
        bound->SetSpriteAtlasName("SpriteAtlas");
        c->starImages.push_back(H(bound));
    }
    GameObject* music = step("Music", At({0.5f, 0}, {0.5f, 0}, {0, 10}, {700, 40}));
    c->musicText = H(Localised(music, "Music", Full(), 28, kWhite));
    GameObject* stage = step("Stage", At({0.5f, 0}, {0.5f, 0}, {0, 50}, {700, 40}));
    c->stageText = H(Localised(stage, "Stage", Full(), 28, kWhite));
    step("Line", At({0.5f, 0}, {0.5f, 0}, {0, 0}, {500, 4}));
    return c;
}

Canvas_CinematicBar* BarsLayer(GameObject* parent) {
    CanvasController* layer = Layer(parent, "Canvas_CinematicBar", 4);
    GameObject* go = layer->gameObject();
    auto* c = go->AddComponent<Canvas_CinematicBar>();
    c->canvasGroup = H(Group(go));
    // Each bar has its pivot on its outer edge and reaches from 360 to 460 units off the centre.
    // On a canvas 720 high that is just outside the picture, from where it can be moved in. The
    // width of 4000 covers very wide screens too.
    c->upperFade = H(Img(go, "Upper", At({0.5f, 0.5f}, {0.5f, 1}, {0, 460}, {4000, 100}), kBlack)->rectTransform());
    c->lowerFade = H(Img(go, "Lower", At({0.5f, 0.5f}, {0.5f, 0}, {0, -460}, {4000, 100}), kBlack)->rectTransform());
    return c;
}

Canvas_Tutorial* TutorialLayer(GameObject* parent) {
    CanvasController* layer = Layer(parent, "Canvas_Tutorial", 6);
    layer->canvas->SetEnabled(false);
    GameObject* go = layer->gameObject();
    auto* c = go->AddComponent<Canvas_Tutorial>();
    c->canvasController = H(layer);
    auto* raycaster = go->AddComponent<ui::GraphicRaycaster>();
    // The raycaster is off along with the canvas, so both have to be switched on before the
    // tutorial can be seen and touched.
    raycaster->SetEnabled(false);
    c->graphicRaycaster = H(raycaster);
    // The number goes into the node's name, while the index in phaseGroups comes from the order of
    // the calls. The phases must therefore be built as 0, 1, 2 to keep the two equal. Each starts
    // switched off.
    auto phase = [&](int number) {
        CanvasController* g = SubGroup(go, "Phase " + std::to_string(number));
        g->Define_CanvasState(false);
        c->phaseGroups.push_back(H(g));
        Img(g->gameObject(), "Panel", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 420}), kPanel, true);
        return g->gameObject();
    };
    GameObject* choose = phase(0);
    Localised(choose, "Title", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 140}, {700, 60}), 36, kWhite)->textCode =
        "HUD_ChooseControls";
    c->pressAButton = H(Button(choose, "Buttons", At({0.5f, 0.5f}, {0.5f, 0.5f}, {-250, -40}, {220, 160}), kSkill, "A"));
    c->pressBButton = H(Button(choose, "Tilt", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {220, 160}), kSkill, "B"));
    c->pressCButton = H(Button(choose, "Manual", At({0.5f, 0.5f}, {0.5f, 0.5f}, {250, -40}, {220, 160}), kSkill, "C"));
    GameObject* hand = Img(choose, "Hand", At({0.5f, 0.5f}, {0.5f, 0.5f}, {-250, -140}, {50, 50}), kWhite)->gameObject();
    hand->AddComponent<HandMovement>()->loopMovement = {0, 30};
    GameObject* crash = phase(1);
    Localised(crash, "Title", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180}, {700, 50}), 30, kWhite)->textCode =
        "HUD_CrashTutorial";
    auto* picture = Node(crash, "CrashTutorial", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {640, 300}))->AddComponent<ui::RawImage>();
    picture->raycastTarget = false;
    c->crashTutorial = H(picture);
    // This is the one phase that adds to endPhaseButtons. The choice phase has its three press
    // buttons, and the nitro phase gets no button here.
    c->endPhaseButtons.push_back(H(Button(crash, "Continue", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -170}, {260, 60}), kSkill, "HUD_Continue")));
    GameObject* nitro = phase(2);
    Localised(nitro, "Title", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 60}), 36, kWhite)->textCode =
        "HUD_NitroTutorial";
    auto* pulse = Img(nitro, "Pulse", At({1, 0}, {1, 0}, {-85, 300}, {170, 170}), {0.6f, 0.95f, 1, 0.4f})->gameObject();
    // The pulse grows to 1.15 and is back at 1 by 0.8; the equal ends let it repeat without a
    // jump.
    pulse->AddComponent<Grower>()->animationCurve = engine::AnimationCurve({{0, 1}, {0.4f, 1.15f}, {0.8f, 1}});
    return c;
}

Canvas_FPSWarning* WarningLayer(GameObject* parent) {
    CanvasController* layer = Layer(parent, "Canvas_FPSWarning", 7);
    layer->canvas->SetEnabled(false);
    GameObject* go = layer->gameObject();
    auto* c = go->AddComponent<Canvas_FPSWarning>();
    c->canvasController = H(layer);
    Img(go, "Panel", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300}), kPanel, true);
    Localised(go, "Message", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {560, 80}), 30, kWhite)->textCode = "HUD_FPSWarning";
    c->optionsButton = H(Button(go, "Options", At({0.5f, 0.5f}, {0.5f, 0.5f}, {-140, -80}, {240, 70}), kSkill, "HUD_Options"));
    c->continueButton = H(Button(go, "Continue", At({0.5f, 0.5f}, {0.5f, 0.5f}, {140, -80}, {240, 70}), kSkill, "HUD_Continue"));
    return c;
}
}  // namespace

std::unique_ptr<GameObject> RaceHudContent::BuildTemplate() {
    // The returned pointer owns the whole tree, and the handles in refs point into it, so they are
    // of use just as long as the caller keeps it alive.
    auto root = GameObject::CreateDetached(kTemplateName);
    auto* rect = root->AddComponent<ui::RectTransform>();
    auto* canvas = root->AddComponent<ui::Canvas>();
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, kReferenceHeight};
    // At 1 the scale follows the screen's height alone: the canvas keeps kReferenceHeight units of
    // height, and a wider screen adds units at the sides. The 1280 has no effect as long as this
    // value stays.
    scaler->matchWidthOrHeight = 1;
    root->AddComponent<ui::GraphicRaycaster>();
    auto* refs = root->AddComponent<RaceHud_References>();
    refs->parentRect = H(rect);
    refs->parentCanvas = H(canvas);
    // The bars cover the whole screen; everything that must be read or touched keeps within the safe area.
    refs->canvasCinematicBar = H(BarsLayer(root.get()));
    GameObject* safe = Node(root.get(), "SafeArea", Full());
    // The fitter is given the rectangle of its own node, and the layers below are children of that
    // node, so they are fitted along with it.
    safe->AddComponent<SafeAreaFitter>()->rect = H(safe->GetComponent<ui::RectTransform>());
    refs->raceData = H(RaceDataLayer(safe));
    refs->input = H(InputLayer(safe));
    refs->canvasCinematicStart = H(IntroLayer(safe));
    refs->canvasPause = H(PauseLayer(safe));
    // The reference is held by the interface type, so H is given that type by hand.
    refs->canvasCinematicEnd = H<ICanvas_CinematicEnd>(race_end_content::BuildLayer(safe));
    refs->canvasTutorial = H(TutorialLayer(safe));
    refs->canvas_FPSWarning = H(WarningLayer(safe));
    return root;
}

// Each template is a temporary that lives until the end of its statement, long enough to be
// written out as text. No minimaps are added on this path. If the writer fails, the result is an
// empty string, so a caller has to test for that.
std::string RaceHudContent::BundleBytes() {
    engine::BundleWriter w;
    w.AddAsset(kTemplateName, "GameObject", engine::SceneFile::WriteObject(*BuildTemplate()).dump());
    w.AddAsset(marker_content::kTemplateName, "GameObject",
               engine::SceneFile::WriteObject(*marker_content::BuildTemplate()).dump());
    return w.Write().value_or(std::string());
}

// An empty worldsFolder skips the minimaps. The baking comes before this function opens any file,
// so when it fails the files of an earlier run are not overwritten.
bool RaceHudContent::WriteBundleSource(const std::string& outFolder, std::string& error,
                                       const std::string& worldsFolder) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(outFolder) / kBundleName;
    std::error_code ec;
    // With an error code this call does not throw. A folder that could not be made shows at the
    // end, when bundle.json fails to open in it.
    fs::create_directories(dir, ec);
    std::unique_ptr<GameObject> hud = BuildTemplate();
    // The sprites are owned by this list, so it has to last until their pictures are written
    // below.
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    if (!worldsFolder.empty()) {
        std::vector<std::vector<BakedMinimap>> worlds;
        if (!hud_minimaps::BakeWorlds(worldsFolder, worlds, error)) return false;
        hud_minimaps::Add(*hud, worlds, sprites);
    }
    // The file names here must match those opened just below. The sprites are appended later, one
    // entry per picture.
    engine::Json assets = engine::Json::array(
        {{{"name", kTemplateName}, {"class", "GameObject"}, {"file", "Race.HUD.json"}},
         {{"name", marker_content::kTemplateName}, {"class", "GameObject"}, {"file", "Race.HUD.Car.json"}}});
    std::ofstream(dir / "Race.HUD.json", std::ios::binary | std::ios::trunc)
        << engine::SceneFile::WriteObject(*hud).dump(1) << "\n";
    std::ofstream(dir / "Race.HUD.Car.json", std::ios::binary | std::ios::trunc)
        << engine::SceneFile::WriteObject(*marker_content::BuildTemplate()).dump(1) << "\n";
    // The minimaps' pictures and icons, each once, as the sprites the template names.
    std::set<std::string> written;
    for (const auto& sprite : sprites) {
        // Sprites may share a name, and the first one with a texture is written. The texture test
        // stands first so that a sprite without one does not use up the name for a later one. A
        // skipped sprite adds no manifest entry.
        if (!sprite->texture() || !written.insert(sprite->name()).second) continue;
        const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(*sprite->texture());
        const std::string file = sprite->name() + ".png";
        // Text mode could change line-end bytes on some platforms and spoil the picture, hence the
        // binary flag.
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        assets.push_back({{"name", sprite->name()}, {"class", "Sprite"}, {"file", file}});
    }
    // The manifest comes last because its list of assets is complete only after the loop. The
    // stream test below sees a failed open as well as a failed write.
    std::ofstream bundle(dir / "bundle.json", std::ios::binary | std::ios::trunc);
    bundle << engine::Json{{"name", kBundleName}, {"assets", assets}}.dump(1) << "\n";
    if (!bundle) {
        error = "cannot write the bundle source of " + std::string(kBundleName);
        return false;
    }
    return true;
}
