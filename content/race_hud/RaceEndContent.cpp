/*
 * Builds the interface tree shown when a race ends and wires it to its controllers. BuildLayer
 * makes the layer and its Canvas_CinematicEnd, then calls one builder per part; a builder adds
 * child nodes and stores handles to them in the controller it fills. Most parts start hidden, by a
 * group at alpha 0 or a disabled component, and no animation is played here: the curves are just
 * handed over as keys of time and value. The order of calls matters in two places: the tower
 * borrows the layout that Results makes, and Overlays writes into the tower.
 */
#include "content/race_hud/RaceEndContent.h"

#include "content/race_hud/HudBuild.h"
#include "engine/ui/UiDissolve.h"
#include "engine/ui/UiGradient.h"
#include "engine/ui/UiOutline.h"
#include "engine/ui/UiShadow.h"
#include "engine/ui/UiShine.h"
#include "race_view/raceend/Canvas_CinematicEnd.h"
#include "race_view/raceend/CinematicEnd_Indicator.h"
#include "toolkit/ui_transitions/FlashTweenController.h"
#include "toolkit/ui_transitions/Visual_DataFade.h"

using namespace hud_build;

namespace race_end_content {
namespace {

const Color kGold{1, 0.8f, 0.15f, 1}, kLose{0.85f, 0.25f, 0.2f, 1}, kRow{0.12f, 0.14f, 0.22f, 0.9f};
const Color kPlayerTeam{0.15f, 0.55f, 0.25f, 0.9f}, kEnemyTeam{0.6f, 0.15f, 0.15f, 0.9f}, kUser{0.2f, 0.45f, 0.85f, 0.95f};
// These feed more than one builder. The rows and the list around them take their sizes from the
// first three, and the score bar and the strip of star places both take kBarWidth, so the pairs
// stay matched when a value changes here.
constexpr float kRowHeight = 44, kRowWidth = 620, kRowSpacing = 3;
constexpr float kBarWidth = 460;

// A text in large letters with a two-colour gradient, an outline and a shadow.
Text_Controller* Headline(GameObject* parent, const std::string& name, const Place& p, const std::string& code,
                          int size, Color top, Color bottom) {
    // The outline reaches 2 units out and the shadow 4 across and 4 down, so the shadow still
    // shows past the outline at the lower right. The controller is returned for callers that keep
    // a handle to change the code later; those with a fixed text drop it.
    Text_Controller* text = Localised(parent, name, p, size, kWhite);
    text->textCode = code;
    GameObject* go = text->gameObject();
    auto* gradient = go->AddComponent<ui::UiGradient>();
    gradient->colorTop = top;
    gradient->colorBottom = bottom;
    auto* outline = go->AddComponent<ui::UiOutline>();
    outline->effectColor = {0, 0, 0, 0.9f};
    outline->effectDistance = {2, 2};
    auto* shadow = go->AddComponent<ui::UiShadow>();
    shadow->effectColor = {0, 0, 0, 0.5f};
    shadow->effectDistance = {4, -4};
    return text;
}

// Four nodes lie round the same centre, 60 units above the middle: the main text, a fainter copy
// and two glows. Each has its own group at alpha 0, so they can be faded and scaled independently.
void FinishText(GameObject* go, Canvas_CinematicEnd* c) {
    GameObject* main = Node(go, "FinishText", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 160}));
    c->mainTextTransform = H(main->transform());
    c->mainTextCanvasGroup = H(Group(main, 0));
    Headline(main, "Text", Full(), "End_Finish", 110, {1, 0.95f, 0.6f, 1}, kGold);
    auto* shine = Node(main, "Shine", Full())->AddComponent<ui::UiShine>();
    shine->color = {1, 1, 1, 0.6f};
    shine->raycastTarget = false;
    shine->duration = 0.6f;
    c->mainTextShiny = H(shine);
    GameObject* second = Node(go, "FinishTextB", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 160}));
    c->mainTextBTransform = H(second->transform());
    c->mainTextBCanvasGroup = H(Group(second, 0));
    // The copy needs the same code and size as the main text, or it would not lie exactly over it
    // before it grows. Its colour has alpha 0.5, so at the 0.8 peak of its group it shows at 0.4.
    Localised(second, "Text", Full(), 110, {1, 1, 1, 0.5f})->textCode = "End_Finish";
    GameObject* glowA = Node(go, "GlowA", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {260, 180}));
    c->mainGlowATransform = H(glowA->transform());
    c->mainGlowACanvasGroup = H(Group(glowA, 0));
    Img(glowA, "Light", Full(), {1, 0.9f, 0.5f, 0.35f});
    GameObject* glowB = Node(go, "GlowB", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1000, 200}));
    c->mainGlowBTransform = H(glowB->transform());
    c->mainGlowBCanvasGroup = H(Group(glowB, 0));
    Img(glowB, "Light", Full(), {1, 0.85f, 0.4f, 1});
    // The main text shrinks from 2.5 times its size to 1 at 0.25, holds, and has faded out at 2.
    // The copy waits at size 1 until that same 0.25, then swells to 1.6 while fading to 0 by 0.8.
    // Moving the landing of the main text therefore means moving the middle keys of the copy's two
    // curves as well.
    c->mainTextSizeAnimationCurve = engine::AnimationCurve({{0, 2.5f}, {0.25f, 1}, {2, 1}});
    c->mainTextAlphaAnimationCurve = engine::AnimationCurve({{0, 0}, {0.2f, 1}, {1.7f, 1}, {2, 0}});
    c->mainTextSizeBAnimationCurve = engine::AnimationCurve({{0, 1}, {0.25f, 1}, {0.8f, 1.6f}});
    c->mainTextAlphaBAnimationCurve = engine::AnimationCurve({{0, 0}, {0.25f, 0.8f}, {0.8f, 0}});
    // The glow's path runs from -450 to 450, half the 900 wide text box to either side. Its alpha
    // rises over the first 0.2 of the sweep and falls over the last 0.2, so it neither appears nor
    // vanishes abruptly.
    c->finishTextGlowPosAnimationCurve = engine::AnimationCurve({{0.3f, -450}, {1.3f, 450}});
    c->finishTextGlowAlphaAnimationCurve = engine::AnimationCurve({{0.3f, 0}, {0.5f, 1}, {1.1f, 1}, {1.3f, 0}});
}

// The row starts hidden by its own group and without any car's data; index goes into the node's
// name and nothing else. Texts and pictures hang under Body, whose separate group lets them fade
// while the background stays.
RowView_RaceEndOrder* Row(GameObject* list, int index) {
    GameObject* go = Node(list, "Row " + std::to_string(index), At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kRowWidth, kRowHeight}));
    auto* row = go->AddComponent<RowView_RaceEndOrder>();
    row->rectTransform = H(go->GetComponent<ui::RectTransform>());
    row->canvasGroup = H(Group(go, 0));
    row->pivot = H(go->transform());
    ui::Image* background = Img(go, "Background", Full(), kRow);
    row->backgroundImage = H(background);
    // The effect works on the background, which is why dissolveImage and backgroundImage are the
    // same image. It stays disabled until a dissolve is wanted.
    auto* dissolve = background->gameObject()->AddComponent<ui::UiDissolve>();
    dissolve->SetEnabled(false);
    row->dissolve = H(dissolve);
    row->dissolveImage = H(background);
    row->playerTeamColor = kPlayerTeam;
    row->enemyTeamColor = kEnemyTeam;
    row->userColor = kUser;
    GameObject* body = Node(go, "Body", Full());
    row->bodyCanvasGroup = H(Group(body));
    ui::Image* mark = Img(body, "Player", At({0, 0.5f}, {0, 0.5f}, {0, 0}, {6, kRowHeight}), kGold);
    mark->SetEnabled(false);
    row->playerImage = H(mark);
    // The columns are placed by hand from left to right: the place ends at 12 + 40 = 52 and the
    // car starts at 56, the car ends at 126 and the name starts at 130, the name ends at 330 and
    // the portrait starts at 335. Widening one means shifting those after it.
    row->textLabel = H(Label(body, "Place", At({0, 0.5f}, {0, 0.5f}, {12, 0}, {40, 44}), "", 32));
    ui::Image* car = Img(body, "Car", At({0, 0.5f}, {0, 0.5f}, {56, 0}, {70, 44}), kWhite);
    car->preserveAspect = true;  // the portraits are square
    row->carRenderImage = H(car);
    GameObject* slot = Node(body, "NameSlot", {{0, 0}, {0, 1}, {0, 0.5f}, {130, 0}, {200, 0}});
    row->carNameSlotRect = H(slot->GetComponent<ui::RectTransform>());
    row->carModelText = H(Localised(slot, "Name", Full(), 26, kWhite));
    row->carModelText->text->alignment = ui::TextAnchor::MiddleLeft;
    GameObject* portrait = Node(body, "Portrait", At({0, 0.5f}, {0, 0.5f}, {335, 0}, {48, 48}));
    // A second group at 0 inside the body's: showing the row does not yet show the portrait.
    row->modelCanvasGroup = H(Group(portrait, 0));
    ui::Image* model = Img(portrait, "Model", Full(), kWhite);
    auto* modelBound = model->gameObject()->AddComponent<AssetBundles_Image>();
    modelBound->SetImage(model);
    row->modelImage = H(modelBound);
    row->carElementImage = H(Img(body, "Element", At({0, 0.5f}, {0, 0.5f}, {390, 0}, {36, 36}), kWhite));
    // Nine stars of 13 units with a spacing of 1 need 9 * 13 + 8 = 125, which just fits the 126
    // given here.
    GameObject* stars = Node(body, "Stars", At({0, 0.5f}, {0, 0.5f}, {432, 0}, {126, 20}));
    auto* layout = stars->AddComponent<StackLayout>();
    layout->horizontal = true;
    layout->spacing = 1;
    row->starsLayout = H(layout);
    for (int i = 0; i < kStarImages; ++i) {
        ui::Image* star = Img(stars, "Star " + std::to_string(i), At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {13, 13}), kWhite);
        // An extra star is disabled and also kept out of the layout, so no gap is left for it. It
        // still goes into row->stars, so an index there matches the star's number. With six stars
        // shown at the start, 0 to 5 are appended and 6 to 8 wait; one that is enabled later needs
        // appending too.
        if (i >= RowView_RaceEndOrder::kAlwaysShownStars) star->SetEnabled(false);
        else layout->Append(star->rectTransform());
        row->stars.push_back(H(star));
    }
    GameObject* scoreGroup = Node(body, "Score", At({1, 0.5f}, {1, 0.5f}, {-8, 0}, {60, 44}));
    row->scoreCanvasGroup = H(Group(scoreGroup));
    row->scoreText = H(Label(scoreGroup, "Points", Full(), "", 28, ui::TextAnchor::MiddleRight, kGold));
    row->movementAnimationCurve = engine::AnimationCurve({{0, -80}, {0.15f, 10}, {0.25f, 0}});
    return row;
}

CinematicEnd_CarsData* Results(GameObject* go) {
    GameObject* panel = Node(go, "Results", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 25}, {kRowWidth, 470}));
    auto* data = panel->AddComponent<CinematicEnd_CarsData>();
    data->dataCanvasGroup = H(Group(panel, 0));
    data->dataTransform = H(panel->transform());
    GameObject* header = Node(panel, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 36}});
    data->carsHeaderRect = H(header->GetComponent<ui::RectTransform>());
    Img(header, "Shade", Full(), {0, 0, 0, 0.5f});
    GameObject* scoreHead = Node(header, "ScoreHeading", At({1, 0.5f}, {1, 0.5f}, {-8, 0}, {120, 30}));
    data->scoreGroup = H(Group(scoreHead));
    Localised(scoreHead, "Text", Full(), 22, kWhite)->textCode = "End_Points";
    // The list starts 44 below the panel's top, clear of the 36 high header, and is 9 * (44 + 3) =
    // 423 high, so it ends at 467 in a panel of 470. The 9 is written out and does not follow
    // kRows: a new row count needs this height worked out again.
    GameObject* list = Node(panel, "List", At({0.5f, 1}, {0.5f, 1}, {0, -44}, {kRowWidth, 9 * (kRowHeight + kRowSpacing)}));
    auto* listView = list->AddComponent<ListView_RaceEndOrder>();
    auto* layout = list->AddComponent<StackLayout>();
    layout->spacing = kRowSpacing;
    listView->customLayout = H(layout);
    // The rows enter the list view in index order. Unlike the stars in a row, they are not
    // appended to their layout here, and they lie on one another at the list's centre until
    // something places them.
    for (int i = 0; i < kRows; ++i) listView->rows.push_back(H(Row(list, i)));
    data->raceEndListView = H(listView);
    return data;
}

// The star is a stack of layers of which the plain slot starts visible. The star picture and its
// glow are hidden by disabling the image, the white flash, big glow, ring and sparks by a group at
// 0, so showing a layer means undoing the hiding in the matching way.
StarData* Star(GameObject* bar, int index) {
    GameObject* go = Node(bar, "Star " + std::to_string(index), At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {44, 44}));
    auto* star = go->AddComponent<StarData>();
    star->rectTransform = H(go->GetComponent<ui::RectTransform>());
    star->claimStarSound = "Star";
    Img(go, "Slot", Full(), {0.25f, 0.25f, 0.3f, 1});
    GameObject* display = Node(go, "Display", Full());
    star->starToDisplay = H(display->transform());
    ui::Image* image = Img(display, "Star", Full(), kGold);
    image->SetEnabled(false);
    star->starImage = H(image);
    ui::Image* glow = Img(go, "Glow", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64}), {1, 0.9f, 0.4f, 0.4f});
    glow->SetEnabled(false);
    star->starGlowImage = H(glow);
    GameObject* white = Node(go, "White", Full());
    star->whitePivot = H(white->transform());
    star->whiteCanvasGroup = H(Group(white, 0));
    Img(white, "Flash", Full(), kWhite);
    GameObject* big = Node(go, "BigGlow", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110}));
    star->bigGlowCanvasGroup = H(Group(big, 0));
    Img(big, "Light", Full(), {1, 0.85f, 0.3f, 0.4f});
    GameObject* circle = Node(go, "Circle", Full());
    star->circlePivot = H(circle->transform());
    star->circleCanvasGroup = H(Group(circle, 0));
    Img(circle, "Ring", Full(), {1, 1, 1, 0.5f});
    GameObject* sparks = Node(go, "Sparks", Full());
    star->sparks = H(sparks->transform());
    star->sparksCanvasGroup = H(Group(sparks, 0));
    for (int i = 0; i < 4; ++i) {
        const Vector2 at[] = {{0, 20}, {20, 0}, {0, -20}, {-20, 0}};
        Img(sparks, "Spark " + std::to_string(i), At({0.5f, 0.5f}, {0.5f, 0.5f}, at[i], {6, 6}), kWhite);
    }
    ui::Text* points = Label(go, "Needed", At({0.5f, 0}, {0.5f, 1}, {0, -4}, {60, 26}), "", 22);
    star->scoreNeededText = H(points);
    auto* gradient = points->gameObject()->AddComponent<ui::UiGradient>();
    gradient->colorTop = {0.9f, 0.9f, 0.9f, 1};
    gradient->colorBottom = {0.55f, 0.55f, 0.6f, 1};
    star->textGradient = H(gradient);
    // The curves end at different times: the star pops to 1.3 and settles at 0.35, the white flash
    // is over at 0.3, the ring at 0.5, the sparks at 0.6 and the big glow at 1. Playback has to
    // run to 1, or the big glow would stay partly lit.
    star->scaleCurve = engine::AnimationCurve({{0, 0}, {0.15f, 1.3f}, {0.35f, 1}});
    star->whiteScaleCurve = engine::AnimationCurve({{0, 1}, {0.3f, 1.6f}});
    star->whiteAlphaCurve = engine::AnimationCurve({{0, 1}, {0.3f, 0}});
    star->sparksDistanceCurve = engine::AnimationCurve({{0, 0}, {0.6f, 30}});
    star->sparksAlphaCurve = engine::AnimationCurve({{0, 1}, {0.6f, 0}});
    star->bigGlowCurve = engine::AnimationCurve({{0, 0}, {0.2f, 1}, {1, 0}});
    star->circleScaleCurve = engine::AnimationCurve({{0, 0.5f}, {0.5f, 2}});
    star->circleAlphaCurve = engine::AnimationCurve({{0, 1}, {0.5f, 0}});
    return star;
}

// In the panel of 460 + 160 = 620 units the bar starts at 620 - 20 - 460 = 140, past the 110 wide
// total. Panel, total and bar have a group at 0 each, so the bar shows once both the panel's group
// and its own are raised.
CinematicEnd_Score* ScoreBar(GameObject* go) {
    GameObject* panel = Node(go, "Score", At({0.5f, 0}, {0.5f, 0}, {0, 40}, {kBarWidth + 160, 90}));
    auto* score = panel->AddComponent<CinematicEnd_Score>();
    score->scoreCanvasGroup = H(Group(panel, 0));
    score->scoreTransform = H(panel->transform());
    GameObject* total = Node(panel, "Total", At({0, 0.5f}, {0, 0.5f}, {0, 0}, {110, 70}));
    score->totalScoreGroup = H(Group(total, 0));
    score->playerOneScoreText = H(Label(total, "Count", Full(), "0", 48, ui::TextAnchor::MiddleCenter, kWhite));
    GameObject* barObject = Node(panel, "Bar", At({1, 0.5f}, {1, 0.5f}, {-20, 0}, {kBarWidth, 22}));
    auto* bar = barObject->AddComponent<CinematicEnd_BarIndicator>();
    bar->scoreBar = H(barObject->GetComponent<ui::RectTransform>());
    bar->barGroup = H(Group(barObject, 0));
    bar->star1Pos = 0.5f;
    bar->star3Pos = 1;
    Img(barObject, "Back", Full(), {0.1f, 0.1f, 0.15f, 0.9f});
    bar->scoreFillBar = H(Bar(barObject, "Fill", Full(), kGold, 0));
    GameObject* marker = Node(barObject, "Marker", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {8, 34}));
    Img(marker, "Edge", Full(), kWhite);
    bar->shadowBar = H(marker->transform());
    // This node repeats the bar's anchor, offset and size, so a position in it means the same as
    // on the bar, although it lies outside the bar's group. The places stand at -60, 0 and 60,
    // while the stars themselves all start at the bar's centre; starsPos and stars go by the same
    // index.
    GameObject* places = Node(panel, "StarPlaces", At({1, 0.5f}, {1, 0.5f}, {-20, 0}, {kBarWidth, 22}));
    for (int i = 0; i < 3; ++i)
        bar->starsPos.push_back(H(Node(places, "Place " + std::to_string(i),
                                       At({0.5f, 0.5f}, {0.5f, 0.5f}, {-60.0f + 60 * i, 25}, {10, 10}))->transform()));
    for (int i = 0; i < 3; ++i) bar->stars.push_back(H(Star(barObject, i)));
    score->barIndicator = H(bar);
    return score;
}

// The dial version of the score; the screen carries it hidden.
void Dial(GameObject* go) {
    GameObject* dial = Node(go, "Dial", At({0.5f, 0}, {0.5f, 0}, {0, 230}, {160, 160}));
    auto* indicator = dial->AddComponent<CinematicEnd_Indicator>();
    indicator->canvasGroup = H(Group(dial, 0));
    indicator->coreNeutral = H(Img(dial, "Hub", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30}), kWhite));
    GameObject* needle = Node(dial, "Needle", At({0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {6, 70}));
    Img(needle, "Image", Full(), kWhite);
    indicator->pivot = H(needle->transform());
    indicator->scoreDifferenceText = H(Label(dial, "Difference", At({0.5f, 0}, {0.5f, 1}, {0, 0}, {120, 40}), "", 30));
    // Each mark is a small node at the dial's centre with its star 80 units above. Turning the
    // node carries the star round a circle of radius 80, just past the tip of the 70 long needle,
    // which turns about its lower end.
    auto mark = [&](const std::string& name, auto& pivot, auto& image) {
        GameObject* p = Node(dial, name, At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
        pivot = H(p->transform());
        image = H(Img(p, "Star", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {24, 24}), kGold));
    };
    mark("OneStar", indicator->oneStarPivot, indicator->oneStarImage);
    mark("TwoStars", indicator->twoStarPivot, indicator->twoStarImage);
    mark("ThreeStars", indicator->threeStarPivot, indicator->threeStarImage);
    indicator->risingCurve = engine::AnimationCurve({{0, -20}, {1, 20}, {2, -20}});
}

// Win and lose lie in the same place, each with its own group at 0, so showing one means leaving
// the other hidden. The win text is handed over together with four candidate codes; the lose text
// has one fixed code and needs no handle.
void ResultTexts(GameObject* go, Canvas_CinematicEnd* c) {
    GameObject* panel = Node(go, "Victory", At({0.5f, 1}, {0.5f, 1}, {0, -5}, {900, 90}));
    c->victoryPanelObject = H(panel);
    GameObject* background = Node(panel, "Background", Full());
    c->victoryTextBackground = H(Group(background, 0));
    Img(background, "Shade", Full(), {0, 0, 0, 0.5f});
    GameObject* win = Node(panel, "Win", Full());
    c->winTextTransform = H(win->transform());
    c->winTextCanvasGroup = H(Group(win, 0));
    c->victoryTextControler = H(Headline(win, "Text", Full(), "", 72, {1, 1, 0.7f, 1}, kGold));
    c->victoryTextCodes = {"End_Victory1", "End_Victory2", "End_Victory3", "End_VictoryTeam"};
    GameObject* lose = Node(panel, "Lose", Full());
    c->loseTextTransform = H(lose->transform());
    c->loseTextCanvasGroup = H(Group(lose, 0));
    Headline(lose, "Text", Full(), "End_Defeat", 72, {1, 0.6f, 0.5f, 1}, kLose);
    c->winnerPositionCurve = engine::AnimationCurve({{0, -60}, {1, 0}});
    c->winnerAlphaCurve = engine::AnimationCurve({{0, 0}, {1, 1}});
    c->winnerAnimTime = 1;
}

void Message(GameObject* go, Canvas_CinematicEnd* c) {
    GameObject* panel = Node(go, "Message", At({0, 0.5f}, {0, 0.5f}, {20, 0}, {300, 260}));
    // The flash controller works through the fade listed in its visuals, and the fade through the
    // panel's group, which starts at 0. Both use unscaled time, and they need the same setting to
    // stay on one clock.
    auto* flash = panel->AddComponent<FlashTweenController>();
    flash->onEnableShow = false;
    flash->unscaledDeltaTime = true;
    auto* fade = panel->AddComponent<Visual_DataFade>();
    fade->canvasGroup = H(Group(panel, 0));
    fade->unscaledDeltaTime = true;
    flash->visuals.push_back(H<FlashTween>(fade));
    c->messageFlashTween = H(flash);
    Img(panel, "Panel", Full(), kPanel);
    ui::Image* model = Img(panel, "Model", At({0.5f, 1}, {0.5f, 1}, {0, -10}, {110, 110}), kWhite);
    auto* bound = model->gameObject()->AddComponent<AssetBundles_Image>();
    bound->SetImage(model);
    c->messageModelImage = H(bound);
    c->messageNameText = H(Localised(panel, "Name", At({0.5f, 1}, {0.5f, 1}, {0, -125}, {280, 34}), 26, kGold));
    c->messageBodyVictoryText = H(Localised(panel, "Victory", At({0.5f, 0}, {0.5f, 0}, {0, 10}, {280, 90}), 20, kWhite));
    c->messageBodyDefeatText = H(Localised(panel, "Defeat", At({0.5f, 0}, {0.5f, 0}, {0, 10}, {280, 90}), 20, kWhite));
    for (auto* body : {c->messageBodyVictoryText.get(), c->messageBodyDefeatText.get()})
        body->text->horizontalOverflow = ui::Text::HorizontalWrap::Wrap;
}

void ContinueButton(GameObject* go, Canvas_CinematicEnd* c) {
    GameObject* panel = Node(go, "Continue", At({1, 0}, {1, 0}, {-30, 30}, {280, 80}));
    c->continueButtonPanelObject = H(panel);
    // Alpha 0 hides the button but would still let it take touches, so the group is also made
    // non-interactable and lets raycasts through. Showing the button means setting all three back.
    auto* group = Group(panel, 0);
    group->interactable = group->blocksRaycasts = false;
    c->buttonCanvasGroup = H(group);
    GameObject* ftue = Node(panel, "FtueBackground", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 120}));
    Img(ftue, "Glow", Full(), {1, 0.9f, 0.3f, 0.35f});
    ftue->SetActive(false);
    c->ftueBackground = H(ftue);
    c->continueButton = H(Button(panel, "Button", Full(), {0.2f, 0.6f, 0.25f, 1}, "HUD_Continue"));
}

// An overlay of its own canvas, switched on for the races that use it.
GameObject* Overlay(GameObject* go, const std::string& name, engine::Handle<ui::Canvas>& canvas, int order) {
    // With overrideSorting on, the overlay is ordered by the number given and not by its place in
    // the tree. The canvas goes out through the reference because it is the switch for the
    // overlay, while the returned node is what the caller fills.
    GameObject* overlay = Node(go, name, Full());
    auto* own = overlay->AddComponent<ui::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = order;
    own->SetEnabled(false);
    canvas = H(own);
    return overlay;
}

void Overlays(GameObject* go, Canvas_CinematicEnd* c) {
    GameObject* tutorial = Overlay(go, "Tutorial", c->tutorialCanvas, 1);
    // The tutorial is hidden twice, by its disabled canvas and by this group, so both must change
    // before it shows. The boss and ladder overlays have just the canvas to switch.
    auto* group = Group(tutorial, 0);
    group->interactable = group->blocksRaycasts = false;
    c->tutorialCanvasGroup = H(group);
    Img(tutorial, "Panel", At({0.5f, 0}, {0.5f, 0}, {0, 40}, {700, 90}), kPanel);
    Localised(tutorial, "Text", At({0.5f, 0}, {0.5f, 0}, {0, 40}, {680, 80}), 30, kWhite)->textCode = "End_Tutorial";
    GameObject* boss = Overlay(go, "Boss", c->bossCanvas, 2);
    GameObject* bossPanel = Node(boss, "Panel", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    c->bossPanelObject = H(bossPanel);
    GameObject* ladder = Overlay(go, "Ladder", c->ladderCanvas, 2);
    GameObject* ladderPanel = Node(ladder, "Panel", At({0.5f, 1}, {0.5f, 1}, {0, -130}, {400, 50}));
    c->ladderPanelObject = H(ladderPanel);
    // The two counts belong to the tower component and not to the canvas, so c->tower has to be
    // set before Overlays is called; an empty handle could not be written through.
    c->tower->ladderModePlayerCarsText = H(Label(ladderPanel, "Players", At({0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 50}), "", 36, ui::TextAnchor::MiddleCenter, kPlayerTeam));
    c->tower->ladderModeEnemyCarsText = H(Label(ladderPanel, "Enemies", At({1, 0.5f}, {1, 0.5f}, {0, 0}, {150, 50}), "", 36, ui::TextAnchor::MiddleCenter, kEnemyTeam));
}

}  // namespace

Canvas_CinematicEnd* BuildLayer(GameObject* parent) {
    CanvasController* layer = Layer(parent, "Canvas_CinematicEnd", 5);
    GameObject* go = layer->gameObject();
    auto* c = go->AddComponent<Canvas_CinematicEnd>();
    // The shade is made first and so comes before the other parts among the layer's children. Its
    // own group lets it fade apart from them.
    GameObject* fade = Node(go, "Fade", Full());
    c->fadeCanvasGroup = H(Group(fade, 0));
    Img(fade, "Shade", Full(), {0, 0, 0, 0.65f});
    FinishText(go, c);
    CinematicEnd_CarsData* data = Results(go);
    c->carsDataPanel = H(data);
    c->carsDataPanelObject = H(data->gameObject());
    CinematicEnd_Score* score = ScoreBar(go);
    c->score = H(score);
    c->scoreObject = H(score->gameObject());
    Dial(go);
    auto* tower = go->AddComponent<CinematicEnd_Tower>();
    // The tower shares the layout of the order list and gets none of its own, so Results must have
    // run by now.
    tower->tourLevelsLayout = data->raceEndListView->customLayout;
    c->tower = H(tower);
    ResultTexts(go, c);
    Message(go, c);
    ContinueButton(go, c);
    Overlays(go, c);
    return c;
}

}  // namespace race_end_content
