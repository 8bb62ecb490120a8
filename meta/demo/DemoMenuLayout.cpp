/*
 * Builds the menu as objects under one inactive root, wires references and click handlers, then
 * wakes everything at once. Small helpers make the labels, buttons, pages and groups. Build places
 * them and hands them to Menu_Manager, which opens and closes pages, and to
 * TrackSelect_Manager_Demo, which takes the stage, car, climate and mode choices. Pages start
 * hidden with their raycasters off, and Menu_Manager switches both when a page opens. Positions
 * and sizes are in units of the 320 × 240 frame.
 */
#include "meta/demo/DemoMenuLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuild.h"
#include "meta/demo/ChangeCar_Controller.h"
#include "meta/demo/ListView_StageSelect.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/demo/RowView_StageSelect.h"
#include "meta/demo/TrackSelect_Manager.h"
#include "meta/demo/TrackSelect_Manager_Demo.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_utils/CanvasController.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

// Channels are red, green, blue and alpha from 0 to 1. kMark serves both the selection bars and
// the row's loading bar.
const Color kPanel{0.1f, 0.11f, 0.15f, 1}, kButton{0.95f, 0.62f, 0.1f, 1}, kControl{0.3f, 0.33f, 0.4f, 1},
    kText{0.97f, 0.97f, 0.97f, 1}, kDownload{0.15f, 0.45f, 0.9f, 1}, kMark{0.2f, 0.85f, 0.35f, 1};

using engine::ui::Box;
using engine::ui::Place;

// The text also names the object: "Play" gives "Play Label", and the empty feedback text gives "
// Label".
ui::Text* Label(GameObject* parent, const std::string& text, Vector2 pos, Vector2 size, int fontSize = 11) {
    auto* label = Place(parent, text + " Label", pos, size)->gameObject()->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->color = kText;
    label->alignment = ui::TextAnchor::MiddleCenter;
    // Keeps the text out of hit tests, so a press lands on the button image behind it.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

// The image is both the button's look and its hit area. The label is its child at the same size,
// so moving or hiding the button takes the caption along.
ui::Button* Press(GameObject* parent, const std::string& text, Vector2 pos, Vector2 size, Color color = kButton) {
    ui::Image* image = Box(parent, text, pos, size, color);
    auto* button = image->gameObject()->AddComponent<ui::Button>();
    button->SetTargetGraphic(image);
    Label(image->gameObject(), text, {0, 0}, size);
    return button;
}

// Adds a handler beside those already on the button. The handlers in Build capture raw component
// pointers; this holds because the buttons and the captured components stand under the same root.
template <class F>
void OnClick(ui::Button* button, F call) {
    button->onClick.Add(engine::Delegate<void()>(std::move(call)));
}

// A page: a panel with its canvas group, raycaster and page component, hidden until opened.
template <class Page = Menu_Page>
Page* MakePage(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, bool blockCamera) {
    ui::Image* panel = Box(parent, name, pos, size, kPanel);
    GameObject* go = panel->gameObject();
    auto* canvas = go->AddComponent<ui::Canvas>();
    // With a canvas and raycaster of its own, a page can be hidden and made deaf to touches
    // without affecting its neighbours. Menu_Manager::SetRaycaster turns this one on when the page
    // opens.
    go->AddComponent<ui::GraphicRaycaster>()->SetEnabled(false);
    auto* controller = go->AddComponent<CanvasController>();
    controller->canvas = canvas;
    auto* page = go->AddComponent<Page>();
    page->canvasController = controller;
    page->blockCamera = blockCamera;
    // Comes after the canvas is assigned, because the controller needs it to hide the page.
    controller->Define_CanvasState(false);
    return page;
}

// Unlike a page, a group is switched through a canvas group, and no state is set here: it keeps
// its initial state until Menu_Manager sets one.
CanvasController* Group(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject* go = Place(parent, name, pos, size)->gameObject();
    go->AddComponent<ui::CanvasGroup>();
    auto* controller = go->AddComponent<CanvasController>();
    controller->canvasGroup = go->GetComponent<ui::CanvasGroup>();
    return controller;
}

// The stage rows' template: picture, name, play button, and the download panel with its size, progress
// and download button.
RowView_StageSelect* RowTemplate(GameObject* parent) {
    ui::Image* back = Box(parent, "Stage Row", {0, 0}, {300, 30}, kControl);
    GameObject* go = back->gameObject();
    auto* element = go->AddComponent<ui::LayoutElement>();
    // Equal minimum and preferred heights keep a row at 30 units even when the column is short of
    // room.
    element->preferredHeightValue = element->minHeightValue = 30;
    auto* row = go->AddComponent<RowView_StageSelect>();
    row->bgImage = back;
    row->baseColor = row->color = kControl;
    row->stageImage = Box(go, "Stage Image", {2, 2}, {40, 26}, {1, 1, 1, 1});
    row->stageImage->raycastTarget = false;
    row->stageText = Label(go, "Stage", {46, 2}, {150, 26});
    row->playButton = Press(go, "Play", {240, 3}, {56, 24});
    // The download and loading panels share the span from x 196 to 300, which also contains the
    // play button (240 to 296). Each has its own canvas group, so the row can show one or neither
    // without moving anything.
    ui::Image* download = Box(go, "Download", {196, 0}, {104, 30}, kDownload);
    download->gameObject()->AddComponent<ui::CanvasGroup>();
    row->downloadCanvasGroup = download->gameObject()->GetComponent<ui::CanvasGroup>();
    row->assetBundlesKbText = Label(download->gameObject(), "KB", {2, 2}, {50, 26}, 9);
    row->downloadButton = Press(download->gameObject(), "Get", {56, 3}, {44, 24});
    ui::Image* loading = Box(go, "Loading", {196, 0}, {104, 30}, kPanel);
    loading->gameObject()->AddComponent<ui::CanvasGroup>();
    row->loadingCanvasGroup = loading->gameObject()->GetComponent<ui::CanvasGroup>();
    row->loaderImage = Box(loading->gameObject(), "Loader", {4, 10}, {96, 10}, kMark);
    // A filled image can be drawn in part, which lets the bar stand for the progress of a load.
    row->loaderImage->type = ui::Image::Type::Filled;
    return row;
}
}  // namespace

// The stages are taken by value and moved into the track select. The pointers in the result refer
// to objects living in the scene and do not own them.
DemoMenuLayout::Built DemoMenuLayout::Build(engine::Scene* scene, std::vector<TrackSelectData_Track> stages) {
    Built built;
    GameObject* root = GameObject::Create("Stand-alone Menu", scene);
    built.root = root;
    // Everything wakes once its references are set.
    root->SetActive(false);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 10;
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kWidth, kHeight};
    // Matching the height alone makes the scale the screen height over 240. On a 1920 × 1080
    // screen that is 4.5, so the frame covers 1440 × 1080 and leaves 240 pixels free on each side.
    scaler->matchWidthOrHeight = 1;
    root->AddComponent<ui::GraphicRaycaster>();

    // While a page is open, taps anywhere else stop here instead of turning the garage camera.
    ui::Image* catcherImage = Box(root, "Input Catcher", {0, 0}, {0, 0}, {0, 0, 0, 0});
    // Anchors at opposite corners with a size of zero stretch the catcher over the whole screen,
    // including the strips beside the frame. Its colour is fully transparent, so it is there only
    // to be hit.
    ui::RectTransform* whole = catcherImage->gameObject()->GetComponent<ui::RectTransform>();
    whole->anchorMin = {0, 0};
    whole->anchorMax = {1, 1};
    whole->Apply();
    catcherImage->gameObject()->AddComponent<ui::Canvas>();
    auto* catcher = catcherImage->gameObject()->AddComponent<ui::GraphicRaycaster>();
    // Off until a page opens: Menu_Manager holds this raycaster as garageMenuGraphicRaycaster and
    // enables it with the first page.
    catcher->SetEnabled(false);

    // The frame every control stands in, centred on the screen.
    ui::RectTransform* frame = Place(root, "Frame", {0, 0}, {kWidth, kHeight});
    // Anchors and pivot all at the middle, with position zero, keep the frame centred at any
    // aspect ratio.
    frame->anchorMin = frame->anchorMax = frame->pivot = {0.5f, 0.5f};
    frame->Apply();
    GameObject* f = frame->gameObject();

    GameObject* menuObject = Place(f, "Menu", {0, 0}, {kWidth, kHeight})->gameObject();
    auto* menu = menuObject->AddComponent<Menu_Manager>();
    built.menu = menu;
    menu->garageMenuGraphicRaycaster = catcher;
    menu->menuGroup = Group(f, "Menu Group", {0, 0}, {kWidth, kHeight});
    GameObject* group = menu->menuGroup->gameObject();

    // The main buttons while no page is open, and the back button.
    menu->buttonsContainer = Group(group, "Garage Buttons", {0, 0}, {kWidth, 40});
    ui::Button* openMenu = Press(menu->buttonsContainer->gameObject(), "Menu", {120, 8}, {80, 24});
    menu->returnButton = Group(group, "Return", {4, 210}, {50, 26});
    ui::Button* back = Press(menu->returnButton->gameObject(), "Back", {0, 0}, {50, 26}, kControl);
    OnClick(back, [menu] { menu->Call_DisableOpenedCanvas(); });

    // Home: the car's name, the car-change arrows and the way to the stages; the garage camera may turn.
    Menu_Page* home = MakePage(group, "Home", {0, 0}, {kWidth, 44}, false);
    // The default page is what EnableMenu opens and what the "Menu" button leads to; the back
    // button is hidden while it is the page in front.
    menu->defaultPage = home;
    auto* change = home->gameObject()->AddComponent<ChangeCar_Controller>();
    change->changeCarButtonContainer = Place(home->gameObject(), "Car Change", {0, 0}, {kWidth, 44})->transform();
    GameObject* arrows = change->changeCarButtonContainer->gameObject();
    ui::Button* left = Press(arrows, "<", {6, 8}, {36, 28}, kControl);
    ui::Button* right = Press(arrows, ">", {278, 8}, {36, 28}, kControl);
    change->changeCarLeftButton = left->gameObject()->AddComponent<CustomButton_Controller>();
    change->changeCarRightButton = right->gameObject()->AddComponent<CustomButton_Controller>();
    OnClick(left, [change] { change->Call_ChangeCar(false); });
    OnClick(right, [change] { change->Call_ChangeCar(true); });
    ui::Text* carName = Label(home->gameObject(), "Car", {46, 24}, {228, 18}, 12);
    change->carModelText = carName->gameObject()->AddComponent<Text_Controller>();
    change->carModelText->text = carName;
    ui::Button* stagesButton = Press(home->gameObject(), "Stages", {120, 3}, {80, 20});

    // The track select's pages.
    auto* stagePage = MakePage<TrackSelect_Manager>(group, "Stages", {0, 0}, {kWidth, 200}, true);
    Menu_Page* carPage = MakePage(group, "Car", {0, 0}, {kWidth, 70}, false);
    Menu_Page* climatePage = MakePage(group, "Climate", {0, 0}, {kWidth, 70}, true);
    Menu_Page* modePage = MakePage(group, "Game Mode", {0, 0}, {kWidth, 110}, true);

    GameObject* selectObject = GameObject::Create("Track Select", f->transform());
    auto* select = selectObject->AddComponent<TrackSelect_Manager_Demo>();
    built.trackSelect = select;
    select->manager = stagePage;
    select->stageSelect = stagePage;
    select->carSelect = carPage;
    select->ambientSelect = climatePage;
    select->gameModeSelect = modePage;
    select->trackSelectData = std::move(stages);
    // The page handle is read at the click, not now, so the button follows a later change of
    // stageSelect.
    OnClick(stagesButton, [select] { TrackSelect_Manager_Demo::onSummonMenuPageAction.Invoke(select->stageSelect.get()); });
    OnClick(openMenu, [menu] { menu->Call_EnableCanvas(menu->defaultPage.get()); });

    // Stages: a column of rows made from the template.
    GameObject* column = Place(stagePage->gameObject(), "Stage List", {10, 6}, {300, 188})->gameObject();
    auto* layout = column->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 4;
    // Rows keep their own height instead of being stretched over the column. With 30 units a row
    // and gaps of 4, five rows take 166 of the 188 units; a sixth would need 200.
    layout->childForceExpandHeight = false;
    auto* list = column->AddComponent<ListView>();
    list->layoutGroup = layout;
    // The holder stays inactive, so the template itself is never seen. It hangs under the page and
    // not under the column, where the layout group would count it as a row.
    GameObject* holder = GameObject::Create("Row Template", stagePage->transform());
    holder->SetActive(false);
    list->rowView = RowTemplate(holder);
    auto* stageList = column->AddComponent<ListView_StageSelect>();
    stageList->listView = list;
    select->listView = stageList;

    // Car: the five colour sets with their markers, the evolved look, the climate and play.
    const std::pair<const char*, void (TrackSelect_Manager_Demo::*)()> colours[] = {
        {"red", &TrackSelect_Manager_Demo::Call_Car_Red},     {"blue", &TrackSelect_Manager_Demo::Call_Car_Blue},
        {"green", &TrackSelect_Manager_Demo::Call_Car_Green}, {"dark", &TrackSelect_Manager_Demo::Call_Car_Dark},
        {"light", &TrackSelect_Manager_Demo::Call_Car_Light}};
    // Paired with colours by index, so both arrays must keep the same order: entry 0 is "red" with
    // fireElementImage.
    engine::Handle<ui::Image>* markers[] = {&select->fireElementImage, &select->blueElementImage,
                                            &select->greenElementImage, &select->darkElementImage,
                                            &select->lightElementImage};
    for (int i = 0; i < 5; ++i) {
        // Buttons are 40 wide at a step of 44: the first starts at 6 and the fifth ends at 222,
        // just before "Evo" at 230.
        ui::Button* b = Press(carPage->gameObject(), colours[i].first, {6.0f + i * 44, 38}, {40, 26}, kControl);
        // The member pointer is copied into the handler because the colours array is gone once
        // Build returns.
        OnClick(b, [select, call = colours[i].second] { (select->*call)(); });
        *markers[i] = Box(b->gameObject(), "Selected", {0, 0}, {40, 4}, kMark);
        (*markers[i])->raycastTarget = false;
    }
    ui::Button* evo = Press(carPage->gameObject(), "Evo", {230, 38}, {40, 26}, kControl);
    OnClick(evo, [select] { select->Call_EvolveCar(); });
    select->evoImage = Box(evo->gameObject(), "Evolved", {0, 0}, {40, 4}, kMark);
    select->evoImage->raycastTarget = false;
    ui::Button* climate = Press(carPage->gameObject(), "Climate", {6, 6}, {80, 26}, kControl);
    OnClick(climate, [select] { select->Call_OpenAmbient(); });
    ui::Button* play = Press(carPage->gameObject(), "Next", {234, 6}, {80, 26});
    select->playButton = play->gameObject()->AddComponent<CustomButton_Controller>();
    OnClick(play, [select] { select->Call_SelectCar(); });
    // Starts empty and fills the gap between "Climate", which ends at 86, and "Next", which starts
    // at 234. The track select writes to it through the Text_Controller.
    ui::Text* feedback = Label(carPage->gameObject(), "", {90, 6}, {140, 26});
    select->feedbackText = feedback->gameObject()->AddComponent<Text_Controller>();
    select->feedbackText->text = feedback;
    ui::Image* mirror = Box(carPage->gameObject(), "Mirror", {276, 38}, {18, 12}, kControl);
    // No handler is bound to the two toggles here; the track select is given the toggles
    // themselves.
    select->mirrorToggle = mirror->gameObject()->AddComponent<ui::Toggle>();
    select->mirrorToggle->SetTargetGraphic(mirror);
    ui::Image* inverse = Box(carPage->gameObject(), "Inverse", {276, 52}, {18, 12}, kControl);
    select->inverseToggle = inverse->gameObject()->AddComponent<ui::Toggle>();
    select->inverseToggle->SetTargetGraphic(inverse);

    // Climate: one button per climate, shown when the stage offers it.
    const char* climates[] = {"Sunny", "Night", "Sunset", "Rainy", "Cloudy", "Fog"};
    // Same order as climates, since the loop joins the two by index. The whole button object is
    // stored, so a climate can be taken off the page together with its caption.
    engine::Handle<GameObject>* climateButtons[] = {&select->sunnyButton, &select->nightButton,
                                                    &select->sunsetButton, &select->rainyButton,
                                                    &select->cloudyButton, &select->fogButton};
    for (int i = 0; i < 6; ++i) {
        // Six buttons at a step of 52: the last starts at 266 and ends at 314, inside the 320 of
        // the page.
        ui::Button* b = Press(climatePage->gameObject(), climates[i], {6.0f + i * 52, 22}, {48, 26}, kControl);
        // The caption is also the value handed to Call_SelectAmbient, so rewording a button
        // changes the climate that is asked for.
        OnClick(b, [select, name = std::string(climates[i])] { select->Call_SelectAmbient(name); });
        *climateButtons[i] = b->gameObject();
    }

    // Game mode: the chosen stage and car, and one button per mode.
    select->selectedTrackImage = Box(modePage->gameObject(), "Selected Track", {10, 40}, {90, 60}, {1, 1, 1, 1});
    select->selectedCarImage = Box(modePage->gameObject(), "Selected Car", {110, 40}, {90, 60}, {1, 1, 1, 1});
    const char* modes[] = {"Race", "TimeAttack"};
    for (int i = 0; i < 2; ++i) {
        ui::Button* b = Press(modePage->gameObject(), modes[i], {10.0f + i * 104, 6}, {96, 26});
        // As with the climates, the caption is the mode's name passed on to Call_GameMode.
        OnClick(b, [select, mode = std::string(modes[i])] { select->Call_GameMode(mode); });
    }
    // Awake runs from here on with the references in place; ListView_StageSelect::Awake, for one,
    // needs its listView. Wiring added after this line would come too late for it.
    root->SetActive(true);
    return built;
}
