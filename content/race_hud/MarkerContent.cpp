/*
 * Assembles the marker as a detached tree, root, pivot, then a world-space canvas, and hands each
 * part to the controller on the root as a handle. The caller owns the returned root, and
 * everything else hangs beneath it.
 */
#include "content/race_hud/MarkerContent.h"

#include "content/race_hud/HudBuild.h"
#include "race_view/markers/RaceHUDCar_Controller.h"

using namespace hud_build;

namespace marker_content {

std::unique_ptr<GameObject> BuildTemplate() {
    auto root = GameObject::CreateDetached(kTemplateName);
    auto* marker = root->AddComponent<RaceHUDCar_Controller>();
    GameObject* pivot = GameObject::Create("Pivot", root->transform());
    marker->pivot = H(pivot->transform());
    GameObject* canvasObject = GameObject::Create("Canvas", pivot->transform());
    auto* rect = canvasObject->AddComponent<ui::RectTransform>();
    rect->sizeDelta = {700, 700};
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    marker->canvas = H(canvas);
    // Alpha 0 keeps the whole marker invisible until something raises it.
    marker->canvasGroup = H(Group(canvasObject, 0));
    // The health bar across the middle, its backdrop a darker shade of the side's colour.
    marker->healthBarBackground = H(Img(canvasObject, "HealthBack", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 60}), kBlack));
    // Smaller than its 420 by 60 backdrop, so a rim of 10 shows at each end and 8 above and below.
    marker->healthBar = H(Bar(canvasObject, "Health", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 44}), kWhite));
    GameObject* element = Node(canvasObject, "Element", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {307.2f, 254.4f}));
    marker->elementGroup = H(Group(element));
    // Node has already added the RectTransform, so this lookup finds it.
    marker->elementPivot = H(element->GetComponent<ui::RectTransform>());
    marker->elementImage = H(Img(element, "Icon", Full(), kWhite));
    GameObject* portrait = Node(canvasObject, "Portrait", At({0.5f, 0.5f}, {0.5f, 0.5f}, {-110, 200}, {240, 240}));
    marker->modelBackgroundImage = H(Img(portrait, "Background", Full(), kPanel));
    marker->modelMask = H(Img(portrait, "Mask", Full(), {1, 1, 1, 0.15f}));
    ui::Image* model = Img(portrait, "Model", Full(), kWhite);
    auto* bound = model->gameObject()->AddComponent<AssetBundles_Image>();
    // The controller gets this bundle component, not the plain image, so the image must be bound
    // to it here.
    bound->SetImage(model);
    marker->modelImage = H(bound);
    // The same values as kHealth and kDamage but written out separately, so changing those does
    // not change the team colours.
    marker->playerTeamColor = {0.2f, 0.85f, 0.3f, 1};
    marker->enemyTeamColor = {0.95f, 0.2f, 0.15f, 1};
    return root;
}

}  // namespace marker_content
