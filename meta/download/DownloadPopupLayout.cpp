/*
 * Builds the download popup's object tree in code and stores handles to its parts in the
 * `AssetBundleDownloader` on the root, which works with them from then on. `Create` goes from the
 * canvas down to the window and fills it with the spinner, the confirmation panel and the progress
 * panel. Both panels are switched off at the end while the spinner is left on, so whoever opens
 * the popup has to switch on the panel it needs. The buttons and the load event call back into the
 * same component.
 */
#include "meta/download/DownloadPopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "meta/download/AssetBundleDownloader.h"
#include "meta/menus/LoadingSpinner.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_utils/Spinner.h"

namespace {
namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;

const Color kDim{0, 0, 0, 0.6f}, kWindow{0.1f, 0.12f, 0.18f, 1}, kTrack{0.05f, 0.05f, 0.07f, 1},
    kFill{0.15f, 0.75f, 0.95f, 1}, kConfirm{0.2f, 0.75f, 0.3f, 1}, kCancel{0.55f, 0.2f, 0.2f, 1},
    kSpinner{0.9f, 0.9f, 0.9f, 1};

// Adds a click controller to a coloured panel and binds the popup's member function `call` to its
// click event. The popup must therefore exist before its buttons are built, which is why `Create`
// adds the component ahead of the window.
ui::Image* Button(GameObject* parent, const char* name, ui::Share share, Color color, const char* label,
                  AssetBundleDownloader* popup, void (AssetBundleDownloader::*call)()) {
    ui::Image* face = ui::Panel(parent, name, share, color, true);
    auto* button = face->gameObject()->AddComponent<CustomButton_Controller>();
    button->pointerClickEvent.Add(engine::Delegate<void()>(popup, call));
    ui::Label(face->gameObject(), "Label", {}, 26, label);
    return face;
}
}  // namespace

AssetBundleDownloader* DownloadPopupLayout::Create(const std::string& _name) {
    GameObject* root = GameObject::Create(_name);
    root->AddComponent<ui::RectTransform>();
    auto* canvas = root->AddComponent<ui::Canvas>();
    // The canvas sorts by its own order of 50, which lies above the 20 that the tutorial arrow
    // gives the button it points at, so a highlighted button does not shine through the popup.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    // Halfway between matching the width and matching the height, so both count equally against
    // the 1280 by 720 reference.
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<ui::GraphicRaycaster>();
    auto* popup = root->AddComponent<AssetBundleDownloader>();

    // The dim layer takes every tap meant for the menus below.
    ui::Panel(root, "Dim", {}, kDim, true);
    // Shares are fractions of the parent: 0.2 to 0.8 on both axes is 60 percent, or 768 by 432
    // units at the reference resolution. Shares further down are relative to the window or panel
    // they are given.
    GameObject* window = ui::Panel(root, "Window", {0.2f, 0.2f, 0.8f, 0.8f}, kWindow, true)->gameObject();

    GameObject* spinner = ui::Panel(window, "Spinner", {0.46f, 0.42f, 0.54f, 0.58f}, kSpinner)->gameObject();
    auto* turn = spinner->AddComponent<Spinner>();
    turn->speed = -180;
    // Unscaled time keeps the wheel turning when the game's time scale is zero. The turning itself
    // is done by the `LoadingSpinner` added next, which steps the spinners in its list.
    turn->unscaledDeltaTime = true;
    spinner->AddComponent<LoadingSpinner>()->spinner.emplace_back(turn);
    popup->loadingSpinner = engine::Handle<GameObject>(spinner);

    GameObject* require = ui::Area(window, "RequireDownload", {})->gameObject();
    popup->requireDownloadHeaderText = engine::Handle<ui::Text>(ui::Label(require, "Header", {0, 0.78f, 1, 0.95f}, 40));
    ui::Text* body = ui::Label(require, "Body", {0.05f, 0.45f, 0.95f, 0.78f}, 26);
    // The body text comes from the caller and may be longer than one line, so it wraps inside its
    // box.
    body->horizontalOverflow = ui::Text::HorizontalWrap::Wrap;
    popup->requireDownloadBodyText = engine::Handle<ui::Text>(body);
    popup->requiredKbText = engine::Handle<ui::Text>(ui::Label(require, "Size", {0, 0.3f, 1, 0.45f}, 30));
    Button(require, "Download", {0.55f, 0.06f, 0.92f, 0.26f}, kConfirm, "OK", popup, &AssetBundleDownloader::Call_Download);
    Button(require, "Cancel", {0.08f, 0.06f, 0.45f, 0.26f}, kCancel, "X", popup, &AssetBundleDownloader::Call_Cancel);
    popup->requireDownloadPanel = engine::Handle<GameObject>(require);

    GameObject* progress = ui::Area(window, "Downloader", {})->gameObject();
    ui::Image* world = ui::Panel(progress, "World", {0.3f, 0.45f, 0.7f, 0.92f}, {1, 1, 1, 1});
    world->preserveAspect = true;
    popup->worldImage = engine::Handle<ui::Image>(world);
    popup->worldText = engine::Handle<ui::Text>(ui::Label(progress, "WorldName", {0, 0.32f, 1, 0.45f}, 32));
    GameObject* bar = ui::Panel(progress, "Bar", {0.08f, 0.18f, 0.92f, 0.28f}, kTrack)->gameObject();
    ui::Image* fill = ui::Panel(bar, "Fill", {}, kFill);
    // The fill covers the whole track and the bar grows through the fill amount, not the width:
    // 0.25 shows a quarter of it. It starts at 0 so that the bar is empty before the first
    // progress arrives.
    fill->type = ui::Image::Type::Filled;
    fill->SetFillAmount(0);
    popup->downloadProgressImage = engine::Handle<ui::Image>(fill);
    popup->downloadProgressPercentText =
        engine::Handle<ui::Text>(ui::Label(progress, "Percent", {0.08f, 0.04f, 0.4f, 0.16f}, 24));
    popup->downloadProgressDataText =
        engine::Handle<ui::Text>(ui::Label(progress, "Data", {0.4f, 0.04f, 0.92f, 0.16f}, 24));
    popup->downloaderPanel = engine::Handle<GameObject>(progress);
    progress->SetActive(false);
    require->SetActive(false);

    // After a successful download the popup has done its work.
    popup->onAssetBundleLoad.Add(engine::Delegate<void()>(popup, &AssetBundleDownloader::Close));
    return popup;
}
