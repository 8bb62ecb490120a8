/*
 * Assembles the boot scene's menu objects in code and connects them to each other before the scene
 * starts. Populate makes the canvas and the menu stack, hangs the splash, the caller's screens,
 * the tutorial, the popup and the spinner under that canvas, and finally gives the controller its
 * references to them. The order of creation matters, since later siblings on the canvas draw over
 * earlier ones. The popup and the spinner also get nested canvases with sorting orders of their
 * own. The splash, popup, spinner and tutorial highlights are built hidden and wait for their own
 * components to show them.
 */
#include "meta/controller/MetaBootScene.h"

#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/controller/MenuLayout.h"
#include "meta/controller/MetaScreens.h"
#include "meta/controller/Meta_Manager.h"
#include "meta/ftue/FTUE_Manager.h"
#include "meta/ftue/SelectionArrow.h"
#include "meta/menus/LoadingSpinner.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/menus/Popup.h"
#include "meta/splash/MenuBase_Splash.h"
#include "meta/splash/Splash_LoadingBar.h"
#include "meta/splash/Splash_Privacy.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_utils/CanvasController.h"
#include "toolkit/ui_utils/Spinner.h"

using namespace menu_layout;
using engine::Color;
using engine::GameObject;
using engine::Handle;

namespace {

// How far above the middle of its button the tutorial's arrow rests, in the menu canvas's units: past the
// top of the tallest step button (the result's multiplier, 172 high).
constexpr float kArrowRise = 140;

const Color kBackdrop{0.06f, 0.08f, 0.16f, 1}, kTrack{0.03f, 0.03f, 0.05f, 1}, kFill{0.1f, 0.85f, 0.2f, 1},
    kPrompt{0.1f, 0.7f, 0.9f, 1}, kDim{0, 0, 0, 0.6f}, kPanel{0.12f, 0.14f, 0.24f, 1}, kOk{0.1f, 0.65f, 0.25f, 1},
    kCancel{0.6f, 0.15f, 0.15f, 1}, kBadge{0.95f, 0.75f, 0.1f, 1}, kWhite{1, 1, 1, 1}, kLink{0.2f, 0.22f, 0.35f, 1};

// A group of its own with the given canvas sorting, so it draws and takes taps above the screens.
engine::ui::Canvas* Layer(GameObject* go, int sortingOrder) {
    // The orders in use are 50 for the popup and 60 for the spinner, against 10 for the menu
    // canvas, so a spinner also covers an open popup.
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::ui::GraphicRaycaster>();
    return canvas;
}

// Builds the splash with its loading bar, start prompt and link row, and returns it hidden. The
// caller puts it on the menu stack, from which the controller shows it by name.
MenuBase_Splash* AddSplash(GameObject* canvas, const MetaBootScene::Settings& settings) {
    GameObject* root = Fill(canvas, "Splash")->gameObject();
    root->AddComponent<engine::ui::Image>()->color = kBackdrop;
    auto* splash = root->AddComponent<MenuBase_Splash>();
    splash->mainGO = Handle<GameObject>(root);
    // The name is the key that ShowMenu(kSplash) looks for, so both have to use the same constant.
    splash->menuName = Meta_Manager::kSplash;
    auto* bar = root->AddComponent<Splash_LoadingBar>();
    splash->loadingBar = Handle<Splash_LoadingBar>(bar);

    engine::ui::Image* track = Panel(root, "Bar", {0.1f, 0.18f}, {0.9f, 0.26f}, kTrack);
    track->raycastTarget = false;
    // The group sits on the track, and the fill is the track's child, so a change of the group's
    // alpha reaches the whole bar at once.
    bar->sliderCanvasGroup = Handle<engine::ui::CanvasGroup>(track->gameObject()->AddComponent<engine::ui::CanvasGroup>());
    // Both horizontal anchors are 0, so the fill starts with no width. The slider takes charge of
    // it through SetFillRect.
    engine::ui::Image* fill = Panel(track->gameObject(), "Fill", {0, 0}, {0, 1}, kFill);
    fill->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<engine::ui::Slider>();
    slider->minValue = 0;
    // The range makes the slider's value a percentage: 45 fills 45 hundredths of the track.
    slider->maxValue = 100;
    // The slider only displays progress. It can't be dragged, and it has no tint for a disabled
    // state.
    slider->interactable = false;
    slider->transition = engine::ui::Selectable::Transition::None;
    slider->SetFillRect(fill->rectTransform());
    bar->loadingSlider = Handle<engine::ui::Slider>(slider);
    bar->loadingText = Handle<engine::ui::Text>(
        Label(Area(root, "Percent", {0.1f, 0.28f}, {0.9f, 0.4f})->gameObject(), "Text", 64, kWhite));

    // The prompt covers heights 0.12 to 0.32 and the bar 0.18 to 0.26, so they share one place on
    // the screen. Each has its own canvas group, which lets the loading bar component show one
    // without the other.
    engine::ui::Button* prompt =
        TextButton(root, "Tap To Start", {0.3f, 0.12f}, {0.7f, 0.32f}, kPrompt, "splash_TapToStart", 72);
    prompt->onClick.Add(splash, &MenuBase_Splash::Call_TapToStart);
    bar->tapToStartCanvasGroup =
        Handle<engine::ui::CanvasGroup>(prompt->gameObject()->AddComponent<engine::ui::CanvasGroup>());

    // Two link buttons share this row, with a gap of 4 hundredths of its width between 0.48 and
    // 0.52. The row itself is handed to the privacy component as its container.
    engine::ui::RectTransform* links = Area(root, "Links", {0.25f, 0.02f}, {0.75f, 0.09f});
    auto* privacy = links->gameObject()->AddComponent<Splash_Privacy>();
    privacy->container = Handle<engine::ui::RectTransform>(links);
    privacy->privacyPolicyUrl = settings.privacyPolicyUrl;
    privacy->termsUrl = settings.termsUrl;
    TextButton(links->gameObject(), "Privacy", {0, 0}, {0.48f, 1}, kLink, "splash_Privacy", 32)
        ->onClick.Add(privacy, &Splash_Privacy::Call_PrivacyPolicy);
    TextButton(links->gameObject(), "Terms", {0.52f, 0}, {1, 1}, kLink, "splash_Terms", 32)
        ->onClick.Add(privacy, &Splash_Privacy::Call_Terms);
    splash->privacy = Handle<Splash_Privacy>(privacy);
    splash->Hide();
    return splash;
}

// Builds the one popup that is reused for all messages: a dimmed backdrop, a panel with title and
// body, and two buttons. Its texts and the optional parts are handed to the popup component, which
// fills them for each message.
void AddPopup(GameObject* canvas) {
    GameObject* root = Fill(canvas, "Popup")->gameObject();
    auto* layer = Layer(root, 50);
    auto* controller = root->AddComponent<CanvasController>();
    controller->canvas = Handle<engine::ui::Canvas>(layer);
    auto* popup = root->AddComponent<Popup>();
    popup->canvasController = Handle<CanvasController>(controller);
    // The dim is added before the panel so that it draws behind it.
    Panel(root, "Dim", {0, 0}, {1, 1}, kDim);
    GameObject* panel = Panel(root, "Panel", {0.25f, 0.22f}, {0.75f, 0.78f}, kPanel)->gameObject();
    popup->titleText =
        Handle<engine::ui::Text>(Label(Area(panel, "Title", {0.05f, 0.78f}, {0.95f, 0.95f})->gameObject(), "Text", 56, kWhite));
    popup->bodyText =
        Handle<engine::ui::Text>(Label(Area(panel, "Body", {0.05f, 0.35f}, {0.95f, 0.76f})->gameObject(), "Text", 40, kWhite));
    engine::ui::Button* ok = TextButton(panel, "Ok", {0.55f, 0.06f}, {0.92f, 0.28f}, kOk, "", 44);
    ok->onClick.Add(popup, &Popup::Call_OnOk);
    // Child 0 is the label that TextButton created. The video badge is added to the same button
    // further down and becomes a later child, so the index holds.
    popup->okButtonText = Handle<engine::ui::Text>(ok->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>());
    engine::ui::Button* cancel = TextButton(panel, "Cancel", {0.08f, 0.06f}, {0.45f, 0.28f}, kCancel, "cancel", 44);
    cancel->onClick.Add(popup, &Popup::Call_OnCancel);
    popup->cancelButton = Handle<GameObject>(cancel->gameObject());
    popup->adImage = Handle<GameObject>(Panel(ok->gameObject(), "Video", {0.82f, 0.6f}, {1.0f, 1.0f}, kBadge)->gameObject());
    // Closing comes last, once the controller has the canvas it is to switch.
    controller->Define_CanvasState(false);
}

// Builds the waiting spinner over a full-screen dim, on the topmost layer.
void AddSpinner(GameObject* canvas) {
    GameObject* root = Fill(canvas, "Loading Spinner")->gameObject();
    Layer(root, 60);
    Panel(root, "Dim", {0, 0}, {1, 1}, kDim);
    auto* spinning = root->AddComponent<LoadingSpinner>();
    engine::ui::Image* wheel = Panel(root, "Wheel", {0.47f, 0.44f}, {0.53f, 0.56f}, kPrompt);
    auto* spinner = wheel->gameObject()->AddComponent<Spinner>();
    spinner->speed = -270;
    // Unscaled time keeps the wheel turning while the game's clock is slowed or stopped.
    spinner->unscaledDeltaTime = true;
    spinning->spinner.emplace_back(spinner);
    // Deactivated only after its parts are connected. It stays out of sight until the object is
    // activated.
    root->SetActive(false);
}

// Builds the tutorial's shade and arrow. With a null `screens` both still exist, but there are no
// step buttons and nothing happens on the multiplier step.
FTUE_Manager* AddTutorial(GameObject* canvas, MetaScreens* screens) {
    GameObject* root = Fill(canvas, "Tutorial")->gameObject();
    auto* ftue = root->AddComponent<FTUE_Manager>();
    GameObject* overlay = Fill(root, "Overlay")->gameObject();
    auto* group = overlay->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::Image* shade = overlay->AddComponent<engine::ui::Image>();
    shade->color = {0, 0, 0, 0.35f};
    // The shade lies over the whole canvas, so it must let taps through to the button the tutorial
    // asks for.
    shade->raycastTarget = false;
    auto* controller = overlay->AddComponent<CanvasController>();
    controller->canvasGroup = Handle<engine::ui::CanvasGroup>(group);
    controller->Define_CanvasState(false);
    ftue->canvasController = Handle<CanvasController>(controller);
    // Both anchors are the same point, so they give the arrow no size. The size delta below
    // supplies all of it, 60 by 90 units.
    engine::ui::Image* arrow = Panel(root, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, kBadge);
    arrow->rectTransform()->sizeDelta = {60, 90};
    arrow->raycastTarget = false;
    auto* selection = arrow->gameObject()->AddComponent<SelectionArrow>();
    // It rests above the button it points at, clear of the button's label.
    selection->p = {0, kArrowRise, 0};
    ftue->selectionArrow = Handle<SelectionArrow>(selection);
    arrow->gameObject()->SetActive(false);
    if (screens) {
        // The list's position is the step number, so the order given by the screens has to be
        // kept.
        for (CustomButton_Controller* b : screens->TutorialStepButtons()) ftue->selectionsSteps.emplace_back(b);
        // The handler keeps the bare pointer, so the screens must outlive the tutorial's events.
        ftue->onMultiplierStep.Add([screens] { screens->ResultTutorialMode(); });
    }
    return ftue;
}

}  // namespace

MetaBootScene::Settings MetaBootScene::Settings::Load(const std::string& _path) {
    std::ifstream in(_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that doesn't open is never parsed. An opened file whose text yields no record ends in
    // the same empty result, so both cases meet in the warning below.
    std::optional<Settings> read = in ? engine::RecordFromJsonText<Settings>(text.str()) : std::nullopt;
    if (!read) {
        DebugLog_System::DebugLog("Meta", "The meta settings '" + _path + "' cannot be read: no privacy or terms links",
                                  DebugLog_System::DebugLogType::Warning);
        return {};
    }
    return *read;
}

// Creates everything in one pass and sets the controller's references before its Start can run,
// which reads `splash` and `screens` to subscribe to them.
Meta_Manager* MetaBootScene::Populate(engine::Scene& _scene, const Settings& _settings, MetaScreens* _screens,
                                      const AddScreens& _addScreens) {
    GameObject* canvasObject = GameObject::Create(kCanvasName, &_scene);
    canvasObject->AddComponent<engine::ui::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = kCanvasSortingOrder;
    auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kReferenceWidth, kReferenceHeight};
    // Width and height weigh equally, so a screen wider than 16:9 enlarges the menus by less than
    // its width alone would.
    scaler->matchWidthOrHeight = 0.5f;
    auto* raycaster = canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    // The menus' taps; a scene that already has an event system keeps its own.
    if (!engine::ui::EventSystem::current())
        GameObject::Create("EventSystem", &_scene)->AddComponent<engine::ui::EventSystem>();

    auto* menus = GameObject::Create("Menus", &_scene)->AddComponent<MenuBase_Manager>();
    MenuBase_Splash* splash = AddSplash(canvasObject, _settings);
    menus->allMenus.emplace_back(splash);
    // The caller's screens come after the splash and before the tutorial, so they draw over the
    // first and under the second. An empty function adds none.
    if (_addScreens) _addScreens(*canvasObject, *menus);
    FTUE_Manager* ftue = AddTutorial(canvasObject, _screens);
    AddPopup(canvasObject);
    AddSpinner(canvasObject);

    auto* controller = GameObject::Create("Meta Manager", &_scene)->AddComponent<Meta_Manager>();
    controller->canvas = Handle<engine::ui::Canvas>(canvas);
    // The controller switches this raycaster off during the tier-up pause. The popup and the
    // spinner have raycasters on their own layers.
    controller->mainGraphicRaycaster = Handle<engine::ui::GraphicRaycaster>(raycaster);
    controller->ftueManager = Handle<FTUE_Manager>(ftue);
    controller->splash = Handle<MenuBase_Splash>(splash);
    // A plain pointer, unlike the handles above: it doesn't notice when the screens are destroyed,
    // so they have to outlive the controller.
    controller->screens = _screens;
    return controller;
}
