#pragma once
// The content download popup: measures what of a list of bundles is missing, checks the free storage, asks
// the player to confirm, then downloads the bundles one after the other with a progress bar and runs the
// caller's action; every failure ends in a message of the meta game's popup.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class AssetBundleDownloader : public engine::Component {
public:
    static constexpr const char* POPUP_UID = "Runtime - AssetBundleDownloader";
    static constexpr const char* PREFAB_NAME = "PopupBase - AssetBundleDownloader";
    // The free storage assumed when the platform cannot tell it, in kilobytes (1 GiB).
    static constexpr int64_t kUnknownFreeKB = 1048576;
    // The content server the boot fetches its manifest from (a setting the boot scene hands over); empty:
    // no server, a missing size cannot be fetched.
    static inline std::string contentServer;

    engine::Handle<engine::ui::Image> worldImage;
    engine::Handle<engine::ui::Text> worldText;
    engine::Handle<engine::ui::Image> downloadProgressImage;
    engine::Handle<engine::ui::Text> downloadProgressPercentText;
    engine::Handle<engine::ui::Text> downloadProgressDataText;
    engine::Handle<engine::GameObject> downloaderPanel;
    engine::Handle<engine::GameObject> requireDownloadPanel;
    engine::Handle<engine::GameObject> loadingSpinner;
    engine::Handle<engine::ui::Text> requireDownloadHeaderText;
    engine::Handle<engine::ui::Text> requireDownloadBodyText;
    engine::Handle<engine::ui::Text> requiredKbText;
    engine::Event<> onAssetBundleLoad;
    std::vector<std::string> bundles;
    std::function<void()> onDownloadCallback;

    // The whole dialogue for `_bundles`; `_action` runs after a successful download.
    static engine::Task<void> Open(std::vector<std::string> _bundles, std::function<void()> _action,
                                   bool _showRequiredDownloadPopUp, std::string _requireHeader,
                                   std::string _requireBody);
    // The popup bearing `_name`, made from the built-in resource `_resource` when none is active; none
    // (logged) for a resource the game does not have.
    static AssetBundleDownloader* InstantiatePopupBase(const std::string& _name, const std::string& _resource,
                                                       const std::string& _unused = {});
    void Close();
    // The confirmation panel's download button; a second tap while the download runs does nothing.
    void Call_Download();
    // The cancel button of the confirmation panel: closes the popup without downloading.
    void Call_Cancel() { Close(); }
    engine::Task<void> DownloadBundleAsync(std::vector<std::string> _bundles, std::function<void()> _action,
                                           bool _keepLoaded);

    // Every bundle of the list that the content server lists is in the cache.
    static bool Return_BundleCached(const std::vector<std::string>& _bundles);
    // The kilobytes of the bundles that are not cached; -1 when the size of any of them is unknown.
    static int Return_BundlesKB(const std::vector<std::string>& _bundles);
    // Whether more than `_megabytes` are free in the game's data folder.
    static bool CheckDiskSpace(int64_t _megabytes);
    // Whole megabytes that hold `_kb` kilobytes (rounded up, so a part megabyte is asked for in full).
    static int64_t Return_RequestMB(int _kb);
    // "download", a line break and the uncached size in a smaller font, in kb below 1024 KB, else in mb.
    static void ApplyDownloadText(engine::ui::Text* _text, const std::vector<std::string>& _bundles);
    // The confirmation's size line: the word for "download", a blank and the size in megabytes, two decimals.
    static std::string Return_RequiredText(int _kb);
    // The progress texts of a bundle of `_totalMB` megabytes at `_progress` (0 to 1).
    static std::string Return_PercentText(float _progress);
    static std::string Return_DataText(float _progress, int _totalMB);

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    static void ShowError(const std::string& _bodyCode);
    // Fetches the boot file and manifest once more so that missing sizes become known.
    static engine::Task<void> FetchBootFile();
    void ShowProgress(float _progress, int _totalMB);

    bool downloading_ = false;
};
