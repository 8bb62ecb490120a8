/*
 * Builds one stage row: Initialize works out which of the stage's two bundles are at hand and
 * shows or hides the download panel to match. The play button sends the world and track out
 * through onPlayAction, while the download button starts a coroutine that fetches the absent
 * bundles one after the other. That coroutine shares a static flag with every other row and ends
 * by raising onAssetBundleLoaded, on which the initialized rows check their bundles again.
 */
#include "meta/demo/RowView_StageSelect.h"

#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

ENGINE_REGISTER(engine::Component, RowView_StageSelect)

namespace {
// Whatever way the download ends (done, failed or cancelled), the next one may start.
struct DownloadRunning {
    // The flag is static, so it holds back the download buttons of all rows, not just this one.
    DownloadRunning() { RowView_StageSelect::loadingAssetBundle = true; }
    ~DownloadRunning() { RowView_StageSelect::loadingAssetBundle = false; }
};

// A bundle the content server does not list comes with the application.
bool AtHand(const std::string& bundle) {
    return !AssetBundles_System::Return_BundleOnServer(bundle) || AssetBundles_System::Return_AssetBundleCached(bundle);
}
}  // namespace

void RowView_StageSelect::Fields(engine::FieldVisitor& v) {
    RowView::Fields(v);
    v("stageText", stageText);
    v("stageImage", stageImage);
    v("downloadCanvasGroup", downloadCanvasGroup);
    v("loadingCanvasGroup", loadingCanvasGroup);
    v("loaderImage", loaderImage);
    v("assetBundlesKbText", assetBundlesKbText);
    v("playButton", playButton);
    v("downloadButton", downloadButton);
    v("world", world);
    v("track", track);
}

std::string RowView_StageSelect::Return_GameplayBundle(const std::string& _world) {
    return RaceGameplay_Manager::Return_AssetBundles(_world).front().first;
}

std::string RowView_StageSelect::Return_VisualBundle(const std::string& _world) {
    return RaceVisualsWorld_Manager::kVisualBundlePrefix + _world;
}

// A hidden group stays active but lets touches through to whatever lies beneath it.
void RowView_StageSelect::SetGroup(engine::ui::CanvasGroup* _group, bool _shown) {
    if (!_group) return;
    _group->alpha = _shown ? 1.0f : 0.0f;
    _group->blocksRaycasts = _shown;
    _group->ignoreParentGroups = _shown;
}

void RowView_StageSelect::Initialize(const std::string& _world, int _track) {
    world = _world;
    track = _track;
    CheckIfBundlesAreCached();
    UpdateAssetBundlePanel();
    SetGroup(loadingCanvasGroup.get(), false);
    const int kb = AssetBundles_System::Return_AssetBundleKB(Return_GameplayBundle(world)) +
                   AssetBundles_System::Return_AssetBundleKB(Return_VisualBundle(world));
    if (assetBundlesKbText) assetBundlesKbText->SetText(std::to_string(kb) + "KB");
    // Removing first keeps a single subscription when the same row is initialized again for
    // another stage.
    onAssetBundleLoaded.Remove({this, &RowView_StageSelect::OnAssetBundleLoad});
    onAssetBundleLoaded.Add({this, &RowView_StageSelect::OnAssetBundleLoad});
}

void RowView_StageSelect::CheckIfBundlesAreCached() {
    gameplayCached = AtHand(Return_GameplayBundle(world));
    visualCached = AtHand(Return_VisualBundle(world));
}

void RowView_StageSelect::UpdateAssetBundlePanel() { SetGroup(downloadCanvasGroup.get(), !(gameplayCached && visualCached)); }

void RowView_StageSelect::Call_Play() {
    // Both flags are needed, so a stage with only one bundle at hand ignores the press.
    if (gameplayCached && visualCached) onPlayAction.Invoke(world, track);
}

void RowView_StageSelect::Call_LoadAssetBundle() {
    if (loadingAssetBundle) return;
    LoadAssetBundles();
}

// Static, with its parameters held in the coroutine frame, so it can outlive the row. The handle
// is tested again after each wait.
engine::Task<void> RowView_StageSelect::Download(engine::Handle<RowView_StageSelect> _row, std::string _bundle) {
    AssetBundles_System::AssetBundleLoader loader;
    engine::Task<void> load = loader.Load_AssetBundle(_bundle, true);
    while (!load.IsCompleted()) {
        // The float argument picks the overload that sets the fill; the bool one only shows or
        // hides the group.
        if (_row) _row->Loader(loader.progress);
        co_await engine::NextFrame();
    }
    // Only the download was wanted: the bundle stays in the cache, not in memory.
    co_await AssetBundles_System::Unload_AssetBundle(_bundle);
    if (_row) _row->Loader(false);
}

engine::Task<void> RowView_StageSelect::LoadAssetBundles() {
    if (loadingAssetBundle) co_return;
    // The row may go with its list while the download runs; the download itself goes on.
    engine::Handle<RowView_StageSelect> row(this);
    // These copies are taken before the first wait, because the row's own fields must not be read
    // once it may be gone.
    const std::string stage = world;
    const bool gameplay = gameplayCached, visual = visualCached;
    {
        // The inner block ends the flag's life before the event below is raised, so a listener may
        // already start another download.
        DownloadRunning running;
        if (!gameplay) co_await Download(row, Return_GameplayBundle(stage));
        if (!visual) co_await Download(row, Return_VisualBundle(stage));
    }
    if (row) row->OnAssetBundleLoad();
    // The event is static, so it can be raised even when this row no longer exists.
    onAssetBundleLoaded.Invoke();
}

void RowView_StageSelect::Loader(float _progress) {
    if (loaderImage) loaderImage->SetFillAmount(_progress);
    Loader(true);
}

void RowView_StageSelect::Loader(bool _shown) { SetGroup(loadingCanvasGroup.get(), _shown); }

void RowView_StageSelect::OnAssetBundleLoad() {
    CheckIfBundlesAreCached();
    UpdateAssetBundlePanel();
}

void RowView_StageSelect::Awake() {
    if (playButton) playButton->onClick.Add({this, &RowView_StageSelect::Call_Play});
    if (downloadButton) downloadButton->onClick.Add({this, &RowView_StageSelect::Call_LoadAssetBundle});
}

// The static event outlives the row and must not keep a callback into it.
void RowView_StageSelect::OnDestroy() { onAssetBundleLoaded.Remove({this, &RowView_StageSelect::OnAssetBundleLoad}); }
