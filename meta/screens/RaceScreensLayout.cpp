/*
 * Builds the race loading and race result screens in code. Each builder makes a root, puts the
 * menu component on it, creates the child blocks and stores handles to them in the menu's fields,
 * then fills in the curves and registers the menu. The screens' behaviour lives in the components;
 * here they only get their parts and their timing. A block's four shares are x min, y min, x max
 * and y max as fractions of its parent, and empty shares fill the parent.
 */
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"
#include "engine/ui/UiOutline.h"
#include "engine/ui/UiShadow.h"
#include "meta/screens/MenuBase_RaceLoading.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "meta/screens/MenuBase_RaceResult_Finish.h"
#include "meta/screens/MenuBase_RaceResult_RewardLerp.h"
#include "meta/screens/ScreenKit.h"
#include "meta/screens/ScreenLayouts.h"
#include "meta/screens/ScreenPalette.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_transitions/FlashTween.h"

namespace screens {
namespace {
namespace ui = engine::ui;
using engine::AnimationCurve;
using engine::GameObject;
using engine::Handle;

// The places a race can end on: eight cars.
constexpr int kPlaces = 8;
// One row per style, read by index in BuildRaceResult. A new style needs a row here and in the
// table below.
const engine::Color kPlaceColors[MenuBase_RaceResult::kStyles] = {
    {1, 0.82f, 0.2f, 1}, {0.8f, 0.84f, 0.9f, 1}, {0.85f, 0.5f, 0.25f, 1}, {0.6f, 0.62f, 0.7f, 1}};
// The second gradient colour of each style, a darker tone of the same row above: the first row
// goes from {1, 0.82, 0.2} to {0.9, 0.5, 0.05}.
const engine::Color kPlaceColorsLow[MenuBase_RaceResult::kStyles] = {
    {0.9f, 0.5f, 0.05f, 1}, {0.5f, 0.55f, 0.65f, 1}, {0.55f, 0.3f, 0.12f, 1}, {0.35f, 0.37f, 0.45f, 1}};

// The object is dereferenced at once, so it must not be null.
Handle<engine::Transform> Pivot(GameObject* o) { return Handle<engine::Transform>(o->transform()); }
}  // namespace

MenuBase_RaceLoading* BuildRaceLoading(GameObject* menuCanvas) {
    GameObject* root = ScreenRoot(menuCanvas, "RaceLoading");
    auto* menu = root->AddComponent<MenuBase_RaceLoading>();
    // The base is opaque from the start, whereas the tint's group begins at alpha 0 and its curve
    // below rises to 1 over 0.4 s.
    ui::Panel(root, "Base", {}, palette::kBackdrop);
    ui::CanvasGroup* background = Group(root, "Background", {}, 0);
    ui::Panel(background->gameObject(), "Tint", {}, palette::kPanel);
    menu->backgroundCanvasGroup = Handle<ui::CanvasGroup>(background);

    // The picture travels from the left to the middle of the screen.
    GameObject* start = ui::Area(root, "PivotA", {0.3f, 0.5f, 0.3f, 0.5f})->gameObject();
    // Min and max shares are equal, so both pivots are points, not blocks: x 0.3 and x 0.5, each
    // at half height.
    GameObject* end = ui::Area(root, "PivotB", {0.5f, 0.5f, 0.5f, 0.5f})->gameObject();
    GameObject* moving = ui::Area(root, "Picture", {0.25f, 0.3f, 0.75f, 0.8f})->gameObject();
    menu->pivotA = Pivot(start);
    menu->pivotB = Pivot(end);
    menu->mainPivot = Pivot(moving);
    ui::CanvasGroup* a = Group(moving, "RenderA", {});
    // Both pictures fill the same moving area. B starts at alpha 0, so A is the one seen until B's
    // group is raised.
    ui::CanvasGroup* b = Group(moving, "RenderB", {}, 0);
    menu->renderImageA = Handle<ui::Image>(ui::Panel(a->gameObject(), "Image", {}, {1, 1, 1, 1}));
    menu->renderImageB = Handle<ui::Image>(ui::Panel(b->gameObject(), "Image", {}, {1, 1, 1, 1}));
    menu->renderACanvasGroup = Handle<ui::CanvasGroup>(a);
    menu->renderBCanvasGroup = Handle<ui::CanvasGroup>(b);
    ui::CanvasGroup* glow = Group(moving, "Glow", {}, 0);
    ui::Panel(glow->gameObject(), "Light", {}, {1, 1, 1, 0.35f});
    menu->splashGlowCanvasGroup = Handle<ui::CanvasGroup>(glow);
    GameObject* vfx = ui::Panel(moving, "Effect", {0, 0, 1, 0.06f}, palette::kGlow)->gameObject();
    menu->vfx = Handle<GameObject>(vfx);
    // Built under the root and not under the moving picture, so the flash covers the whole screen
    // and does not travel.
    menu->flashTween = Handle<FlashTween>(Flash(root));

    GameObject* names = ui::Area(root, "Names", {0.1f, 0.82f, 0.9f, 0.97f})->gameObject();
    menu->worldText = Handle<Text_Controller>(CodeLabel(names, "World", {0, 0.45f, 0.7f, 1}, 40));
    // This is the rect of the whole Names block, so moving it also carries the track label and the
    // race badge along.
    menu->worldTextRect = Handle<ui::RectTransform>(names->GetComponent<ui::RectTransform>());
    menu->trackText = Handle<Text_Controller>(CodeLabel(names, "Track", {0, 0, 0.7f, 0.45f}, 28));
    GameObject* race = ui::Panel(names, "Race", {0.75f, 0.05f, 1, 0.95f}, palette::kTier)->gameObject();
    CodeLabel(race, "Label", {0, 0.55f, 1, 1}, 18, "race");
    menu->raceText = Handle<ui::Text>(ui::Label(race, "Number", {0, 0, 1, 0.6f}, 32));
    // Likewise the badge's rect and not the number's: the word and the number move as one.
    menu->raceTextRect = Handle<ui::RectTransform>(race->GetComponent<ui::RectTransform>());
    menu->tipText = Handle<Text_Controller>(CodeLabel(root, "Tip", {0.1f, 0.04f, 0.9f, 0.2f}, 24));

    // All three curves reach their rest values at 0.6 s: travel 1, turn 0, scale 1. Halfway, at
    // 0.3 s, they give 0.5, 12.5 and 0.9.
    menu->pivotPosLerpCurve = AnimationCurve::Linear(0, 0, 0.6f, 1);
    menu->pivotRotYCurve = AnimationCurve::Linear(0, 25, 0.6f, 0);
    menu->pivotScaleCurve = AnimationCurve::Linear(0, 0.8f, 0.6f, 1);
    menu->backgroundAlpha = AnimationCurve::Linear(0, 0, 0.4f, 1);
    // A single pulse: dark at 0.4 s, full at 0.55 s and gone again at 0.9 s, so it peaks just
    // before the picture comes to rest.
    menu->splashGlowAlphaCurve = AnimationCurve({{0.4f, 0, 0, 0}, {0.55f, 1, 0, 0}, {0.9f, 0, 0, 0}});

    Register(menu, "RaceLoading");
    return menu;
}

// Three components share this screen: the menu on the root, the title's animation on the Finish
// area and the reward's looks on the Reward panel. The menu holds handles to the other two, and
// each of those gets handles to the parts it changes.
MenuBase_RaceResult* BuildRaceResult(GameObject* menuCanvas) {
    GameObject* root = ScreenRoot(menuCanvas, "RaceResult");
    auto* menu = root->AddComponent<MenuBase_RaceResult>();
    ui::CanvasGroup* background = Group(root, "Background", {}, 0);
    ui::Panel(background->gameObject(), "Tint", {}, palette::kBackdrop);
    menu->backgroundCanvasGroup = Handle<ui::CanvasGroup>(background);

    GameObject* title = ui::Area(root, "Finish", {0.2f, 0.8f, 0.8f, 0.97f})->gameObject();
    auto* finish = title->AddComponent<MenuBase_RaceResult_Finish>();
    ui::CanvasGroup* mainText = Group(title, "Title", {});
    CodeLabel(mainText->gameObject(), "Text", {}, 56, "raceResult_Finish");
    // An echo of the title with the same text code. It starts invisible, and its curves let it
    // swell from 1 to 1.4 and fade out between 0.3 s and 0.8 s, after the first copy has landed at
    // full size.
    ui::CanvasGroup* mainTextB = Group(title, "TitleB", {}, 0);
    CodeLabel(mainTextB->gameObject(), "Text", {}, 56, "raceResult_Finish");
    ui::CanvasGroup* glowA = Group(title, "GlowA", {}, 0);
    ui::Panel(glowA->gameObject(), "Light", {0.4f, 0.1f, 0.6f, 0.9f}, {1, 1, 1, 0.25f});
    ui::CanvasGroup* glowB = Group(title, "GlowB", {}, 0);
    ui::Panel(glowB->gameObject(), "Light", {}, {1, 1, 1, 0.2f});
    finish->mainTextTransform = Pivot(mainText->gameObject());
    finish->mainTextCanvasGroup = Handle<ui::CanvasGroup>(mainText);
    finish->mainTextBTransform = Pivot(mainTextB->gameObject());
    finish->mainTextBCanvasGroup = Handle<ui::CanvasGroup>(mainTextB);
    finish->mainGlowATransform = Pivot(glowA->gameObject());
    finish->mainGlowACanvasGroup = Handle<ui::CanvasGroup>(glowA);
    finish->mainGlowBTransform = Pivot(glowB->gameObject());
    finish->mainGlowBCanvasGroup = Handle<ui::CanvasGroup>(glowB);
    finish->mainTextSizeAnimationCurve = AnimationCurve::Linear(0, 1.6f, 0.3f, 1);
    finish->mainTextAlphaAnimationCurve = AnimationCurve::Linear(0, 0, 0.3f, 1);
    finish->mainTextSizeBAnimationCurve = AnimationCurve::Linear(0.3f, 1, 0.8f, 1.4f);
    finish->mainTextAlphaBAnimationCurve = AnimationCurve({{0.3f, 0, 0, 0}, {0.35f, 0.6f, 0, 0}, {0.8f, 0, 0, 0}});
    // The glow sweeps 400 units between 0.3 s and 1 s. Its alpha is 0 at both ends and peaks at
    // 0.6 s, where x is about -29, so neither the start nor the stop of the sweep is seen.
    finish->finishTextGlowPosAnimationCurve = AnimationCurve::Linear(0.3f, -200, 1, 200);
    finish->finishTextGlowAlphaAnimationCurve = AnimationCurve({{0.3f, 0, 0, 0}, {0.6f, 1, 0, 0}, {1, 0, 0, 0}});
    menu->finish = Handle<MenuBase_RaceResult_Finish>(finish);

    // The position block.
    GameObject* pos = ui::Area(root, "Position", {0.35f, 0.52f, 0.65f, 0.78f})->gameObject();
    menu->posPivot = Pivot(pos);
    ui::Image* posBg = ui::Panel(pos, "Background", {}, palette::kPanel);
    menu->posBgImage = Handle<ui::Image>(posBg);
    // One pass per style keeps effects and both colour lists in step, so an index means the same
    // style in all three. The decorations start switched off, leaving none showing until a
    // position is applied.
    for (int style = 0; style < MenuBase_RaceResult::kStyles; ++style) {
        GameObject* deco = ui::Panel(pos, "Style " + std::to_string(style), {0, 0, 1, 0.08f}, kPlaceColors[style])
                               ->gameObject();
        deco->SetActive(false);
        menu->effects.emplace_back(deco);
        menu->posTextColorA.push_back(kPlaceColors[style]);
        menu->posTextColorB.push_back(kPlaceColorsLow[style]);
    }
    ui::Text* posText = ui::Label(pos, "Text", {}, 72);
    menu->posText = Handle<ui::Text>(posText);
    menu->posTextGradient = Handle<ui::UiGradient>(posText->gameObject()->AddComponent<ui::UiGradient>());
    // Codes count from 1 but the list from 0: racePosition_1 lands at index 0 and racePosition_8
    // at index 7. A race with more cars needs kPlaces raised and a text for each new code.
    for (int place = 1; place <= kPlaces; ++place) menu->posStrings.push_back("racePosition_" + std::to_string(place));

    // The reward block: the coins on the left, the multiplier offer in the middle and on the right.
    GameObject* reward = ui::Panel(root, "Reward", {0.25f, 0.3f, 0.75f, 0.48f}, palette::kPanel)->gameObject();
    menu->rewardPivot = Pivot(reward);
    auto* lerp = reward->AddComponent<MenuBase_RaceResult_RewardLerp>();
    // The coins stand in the middle of the block; the plain look moves them left to make room for the offer.
    GameObject* left = ui::Area(reward, "Coins", {})->gameObject();
    // Icon and value together span 0.27 to 0.73, which is centred on 0.5, so the highlighted look
    // only has to put the pivot at x = 0.
    ui::Panel(left, "Icon", {0.27f, 0.2f, 0.36f, 0.8f}, palette::kCoins);
    GameObject* valueBack = ui::Panel(left, "ValueBack", {0.38f, 0.1f, 0.73f, 0.9f}, palette::kReward)->gameObject();
    ui::Text* value = ui::Label(valueBack, "Value", {}, 44);
    // Black is also the colour the plain look sets, so the number does not change colour when that
    // look is first applied.
    value->color = {0, 0, 0, 1};
    menu->rewardValueText = Handle<ui::Text>(value);
    // The menu gets the rect of the coloured back, which carries the number with it.
    menu->rewardRect = Handle<ui::RectTransform>(valueBack->GetComponent<ui::RectTransform>());
    lerp->leftPivot = Pivot(left);
    lerp->rewardText = Handle<ui::Text>(value);
    // Outline and shadow sit on the number's own object, and the reward's looks switch them on
    // only together with the green text.
    auto* outline = value->gameObject()->AddComponent<ui::UiOutline>();
    outline->effectColor = {0, 0.25f, 0, 1};
    lerp->rewardOutline = Handle<ui::UiOutline>(outline);
    lerp->rewardShadow = Handle<ui::UiShadow>(value->gameObject()->AddComponent<ui::UiShadow>());
    // The offer begins at 0.62 while the value's back reaches to 0.73, so the two overlap unless
    // the plain look has shifted the coins left. Center and Right are groups of their own so that
    // both can vanish while the coins stay.
    ui::CanvasGroup* center = Group(reward, "Center", {0.62f, 0, 0.8f, 1});
    menu->rewardMultiplierText = Handle<ui::Text>(ui::Label(center->gameObject(), "Multiplier", {}, 40));
    lerp->centerCanvasGroup = Handle<ui::CanvasGroup>(center);
    ui::CanvasGroup* right = Group(reward, "Right", {0.82f, 0, 0.98f, 1});
    ui::Panel(right->gameObject(), "Video", {0.15f, 0.25f, 0.85f, 0.75f}, palette::kMultiply);
    lerp->rightCanvasGroup = Handle<ui::CanvasGroup>(right);
    menu->rewardLerp = Handle<MenuBase_RaceResult_RewardLerp>(lerp);

    // The buttons, usable once the screen has come in.
    GameObject* tts = ui::Area(root, "Continue", {0.2f, 0.06f, 0.8f, 0.26f})->gameObject();
    menu->tapToContinuePivot = Pivot(tts);
    // Both buttons and the badge share this one group, so a single alpha, starting at 0, governs
    // them all.
    ui::CanvasGroup* buttons = Group(tts, "Buttons", {}, 0);
    // The click is bound to the plain menu pointer, so the button must not outlive the menu; it
    // sits in the menu's own object tree.
    Button(buttons->gameObject(), "Multiply", {0, 0.1f, 0.47f, 0.9f}, palette::kMultiply, "raceResult_Multiply",
           engine::Delegate<void()>(menu, &MenuBase_RaceResult::Call_Multiply));
    // The badge is a sibling of the Multiply button, so it can be switched off alone. It shares
    // the button's right edge at 0.47 and sticks out past its 0.9 edge.
    GameObject* badge = ui::Panel(buttons->gameObject(), "VideoBadge", {0.38f, 0.6f, 0.47f, 1}, palette::kGlow)
                            ->gameObject();
    menu->addImage = Handle<GameObject>(badge);
    Button(buttons->gameObject(), "TapToContinue", {0.53f, 0.1f, 1, 0.9f}, palette::kContinue, "raceResult_Continue",
           engine::Delegate<void()>(menu, &MenuBase_RaceResult::Call_Tap));
    menu->button = Handle<ui::CanvasGroup>(buttons);

    menu->loading = Handle<ui::CanvasGroup>(Overlay(root));

    // Ends at 0.9 and not 1, so the tint stays slightly see-through, unlike the loading screen's
    // opaque base.
    menu->backgroundAlphaCurve = AnimationCurve::Linear(0, 0, 0.3f, 0.9f);
    // The first two keys hold the size at 0 for times from -0.5 to 0, which a negative delay can
    // produce. The block then overshoots to 1.15 at 0.2 s and settles at 1 at 0.3 s.
    menu->posPivotSizeCurve = AnimationCurve({{-0.5f, 0, 0, 0}, {0, 0, 0, 0}, {0.2f, 1.15f, 0, 0}, {0.3f, 1, 0, 0}});
    // The delays are spaced 0.2 apart in the order position, reward, continue block.
    menu->posPivotDelay = -0.2f;
    menu->rewardPivotDelay = -0.4f;
    menu->ttsPivotDelay = -0.6f;
    Register(menu, "RaceResult");
    return menu;
}

}  // namespace screens
