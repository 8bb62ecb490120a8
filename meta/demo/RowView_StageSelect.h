#pragma once
// One row of the demo stage list: the stage's picture and name, and, while the stage's gameplay or visual
// bundle is not cached, a download panel with the bundles' size and a progress fill. Play is allowed only
// once both bundles are at hand; one download runs at a time across all rows.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toolkit/ui_widgets/RowView.h"

class RowView_StageSelect : public RowView {
public:
    engine::Handle<engine::ui::Text> stageText;
    engine::Handle<engine::ui::Image> stageImage;
    engine::Handle<engine::ui::CanvasGroup> downloadCanvasGroup, loadingCanvasGroup;
    engine::Handle<engine::ui::Image> loaderImage;
    engine::Handle<engine::ui::Text> assetBundlesKbText;
    // The row's two buttons, bound when the row wakes (rows are copies of one template).
    engine::Handle<engine::ui::Button> playButton, downloadButton;
    std::string world;
    int track = 0;
    bool gameplayCached = false, visualCached = false;

    static inline bool loadingAssetBundle = false;
    static inline engine::Event<const std::string&, int> onPlayAction;
    static inline engine::Event<> onAssetBundleLoaded;

    // The stage's two bundles, spelt as the race loads them.
    static std::string Return_GameplayBundle(const std::string& _world);
    static std::string Return_VisualBundle(const std::string& _world);

    void Initialize(const std::string& _world, int _track);
    void CheckIfBundlesAreCached();
    void UpdateAssetBundlePanel();
    void Call_Play();
    void Call_LoadAssetBundle();
    engine::Task<void> LoadAssetBundles();
    void Loader(float _progress);
    void Loader(bool _shown);
    void OnAssetBundleLoad();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<void> Download(engine::Handle<RowView_StageSelect> _row, std::string _bundle);
    static void SetGroup(engine::ui::CanvasGroup* _group, bool _shown);
};
