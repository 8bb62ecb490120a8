#pragma once
// The first load of the run: global wiring, settings, audio, the default bundles side by side, the
// language, the object pool's container and the settings applied. Progress 0 to 100: the bundles weigh
// 0.8 and the language 0.2.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

class InitialLoad {
public:
    struct DefaultBundle {
        std::string name;
        bool full = true;
    };
    using Progress = std::function<void(float)>;

    static inline float bundlesProgress = 0;
    static inline float languageProgress = 0;

    static std::vector<DefaultBundle> Return_DefaultBundles();
    static engine::Task<void> Initialize(std::vector<DefaultBundle> _defaultBundles, Progress _progressAct);
    static engine::Task<void> Initialize_AssetBundles(std::vector<DefaultBundle> _defaultBundles,
                                                      Progress _progressAct);
    // (all finished, progress 0 to 100) of loaders in list order: finished loaders count their share up
    // to the first unfinished one, which adds its own share and ends the count.
    static std::pair<bool, float> Return_Loaded(
        const std::vector<std::unique_ptr<AssetBundles_System::AssetBundleLoader>>& _loaders);
    static float Return_Progress() { return bundlesProgress * 0.8f + languageProgress * 0.2f; }

    static void Reset();

private:
    static engine::Task<void> Steps(std::vector<DefaultBundle> bundles, Progress report);
    static void TakeCarList();
};
