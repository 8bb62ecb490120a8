/*
 * Runs the popup that fetches asset bundles, from working out their size to reporting the result.
 * Open finds or creates the popup, learns the sizes, checks the disk and then either downloads at
 * once or shows a question panel, from which Call_Download starts the same DownloadBundleAsync
 * later. `downloading_` keeps a second download from starting in the same popup. The popup can be
 * destroyed while a task is suspended, so a handle to it is tested after an await before its
 * members are used again.
 */
#include "meta/download/AssetBundleDownloader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/bundles/Sprite.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/download/DownloadPopupLayout.h"
#include "meta/menus/Popup.h"
#include "meta/menus/PopupData.h"
#include "meta/menus/WorldRender.h"
#include "online/analytics/MetaFirebaseEvents.h"
#include "shell/boot/GameManager.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_System.h"

namespace {
using Log = DebugLog_System;
constexpr const char* kTag = "Downloader";

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
void Write(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
std::string Lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void AssetBundleDownloader::Fields(engine::FieldVisitor& v) {
    v("worldImage", worldImage);
    v("worldText", worldText);
    v("downloadProgressImage", downloadProgressImage);
    v("downloadProgressPercentText", downloadProgressPercentText);
    v("downloadProgressDataText", downloadProgressDataText);
    v("downloaderPanel", downloaderPanel);
    v("requireDownloadPanel", requireDownloadPanel);
    v("loadingSpinner", loadingSpinner);
    v("requireDownloadHeaderText", requireDownloadHeaderText);
    v("requireDownloadBodyText", requireDownloadBodyText);
    v("requiredKbText", requiredKbText);
    v("bundles", bundles);
}

// Returns an active root object of that name in any loaded scene if it carries this component, so
// repeated calls share one popup. Otherwise it builds one, which works only for PREFAB_NAME;
// another resource name is logged and gives null.
AssetBundleDownloader* AssetBundleDownloader::InstantiatePopupBase(const std::string& _name,
                                                                   const std::string& _resource,
                                                                   const std::string&) {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        engine::GameObject* found = scene ? scene->FindRoot(_name) : nullptr;
        if (found && found->activeInHierarchy())
            if (auto* popup = found->GetComponent<AssetBundleDownloader>()) return popup;
    }
    if (_resource != PREFAB_NAME) {
        Log::DebugLog(kTag, "No built-in popup named '" + _resource + "'", Log::DebugLogType::Error);
        return nullptr;
    }
    return DownloadPopupLayout::Create(_name);
}

void AssetBundleDownloader::Close() {
    // Switched off before Destroy, so that InstantiatePopupBase, which accepts only active
    // objects, cannot pick up a popup that is closing.
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

void AssetBundleDownloader::OnDestroy() { downloading_ = false; }

void AssetBundleDownloader::ShowError(const std::string& _bodyCode) {
    Popup::ShowModalInfo(PopupData("error", _bodyCode, "ok", {}, {}, false));
}

// A bundle that is not on the server does not count as missing, since there is nothing to fetch.
// An empty list gives true.
bool AssetBundleDownloader::Return_BundleCached(const std::vector<std::string>& _bundles) {
    for (const std::string& b : _bundles)
        if (AssetBundles_System::Return_BundleOnServer(b) && !AssetBundles_System::Return_AssetBundleCached(b))
            return false;
    return true;
}

// Adds up what is still to be fetched: cached bundles count as nothing, and -1 means that a size
// is not known yet.
int AssetBundleDownloader::Return_BundlesKB(const std::vector<std::string>& _bundles) {
    // One unknown size makes the whole sum unknown: added as -1 it would hide among the others.
    int64_t kb = 0;
    for (const std::string& b : _bundles) {
        if (AssetBundles_System::Return_AssetBundleCached(b)) continue;
        const int size = AssetBundles_System::Return_AssetBundleKB(b);
        if (size < 0) return -1;
        kb += size;
    }
    // Summed in 64 bits and capped: two bundles of 1,500,000,000 KB would overflow an int and come
    // back as INT32_MAX instead.
    return static_cast<int>(std::min<int64_t>(kb, INT32_MAX));
}

// Rounds up to whole megabytes: 1 and 1024 KB give 1, 1025 gives 2. The sum is widened first
// because adding 1023 to a capped INT32_MAX would overflow an int.
int64_t AssetBundleDownloader::Return_RequestMB(int _kb) { return _kb <= 0 ? 0 : (int64_t{_kb} + 1023) / 1024; }

// Takes megabytes but compares in kilobytes, and the free space must be strictly greater. A need
// of 1025 KB arrives as 2 MB, so 2048 KB free is refused and 2049 is enough. When the query fails,
// kUnknownFreeKB is compared in its place.
bool AssetBundleDownloader::CheckDiskSpace(int64_t _megabytes) {
    const int64_t requested = _megabytes * 1024;
    const engine::platform::StorageStats stats = engine::platform::AndroidBridge::current().Storage();
    int64_t free = kUnknownFreeKB;
    // A file system without capacity is a query that failed.
    if (stats.totalBytes == 0) {
        Log::DebugLog("App", "< App.CheckDiskSpace >\nCan't get disk space", Log::DebugLogType::Warning);
    } else {
        free = static_cast<int64_t>(stats.availableBytes / 1024);
        Log::DebugLog("App",
                      "< App.CheckDiskSpace >\n" + std::to_string(free) + " Kb free. Requested:" +
                          std::to_string(requested),
                      Log::DebugLogType::Normal);
    }
    return free > requested;
}

void AssetBundleDownloader::ApplyDownloadText(engine::ui::Text* _text, const std::vector<std::string>& _bundles) {
    if (!_text) return;
    const int kb = Return_BundlesKB(_bundles);
    // Whole megabytes are rounded down: 1023 shows as "1023 kb" and 2047 as "1 mb".
    const std::string size = kb < 1024 ? std::to_string(kb) + " kb" : std::to_string(kb / 1024) + " mb";
    _text->SetText(Language_System::Return_StringFromXmlWithCode("download") + "\n<size=20>" + size + "</size>");
}

std::string AssetBundleDownloader::Return_RequiredText(int _kb) {
    char mb[32];
    // Dividing by a double keeps the fraction, so 1536 KB reads "1.50mb".
    std::snprintf(mb, sizeof mb, "%.2f", _kb / 1024.0);
    return Language_System::Return_StringFromXmlWithCode("download") + " " + mb + "mb";
}

std::string AssetBundleDownloader::Return_PercentText(float _progress) {
    // std::clamp lets a NaN through, and converting that to int is undefined, so a non-finite
    // progress counts as 0.
    if (!std::isfinite(_progress)) _progress = 0;
    // The cast cuts the fraction off, so 0.999 shows as 99% and not as 100%.
    return std::to_string(static_cast<int>(std::clamp(_progress, 0.f, 1.f) * 100)) + "%";
}

std::string AssetBundleDownloader::Return_DataText(float _progress, int _totalMB) {
    if (!std::isfinite(_progress)) _progress = 0;
    // Also rounded down: half of 25 MB shows as "12 mb / 25 mb".
    const int done = static_cast<int>(std::clamp(_progress, 0.f, 1.f) * static_cast<float>(_totalMB));
    return std::to_string(done) + " mb / " + std::to_string(_totalMB) + " mb";
}

// With no server set it finishes normally after the warning. Open notices because the sizes are
// still unknown afterwards.
engine::Task<void> AssetBundleDownloader::FetchBootFile() {
    if (contentServer.empty()) {
        Log::DebugLog(kTag, "No content server is set: the sizes cannot be fetched", Log::DebugLogType::Warning);
        co_return;
    }
    // A developer's device reads the developer files, as the boot does.
    co_await AssetBundles_System::DownloadAssetBundlesFromServer(
        GameManager::Return_ManifestAddress(contentServer, MetaFirebaseEvents::isDeveloperVersion), {});
}

// The arguments are taken by value because the coroutine goes on after its first suspension, when
// the caller's own objects may be gone.
engine::Task<void> AssetBundleDownloader::Open(std::vector<std::string> _bundles, std::function<void()> _action,
                                               bool _showRequiredDownloadPopUp, std::string _requireHeader,
                                               std::string _requireBody) {
    AssetBundleDownloader* popup = InstantiatePopupBase(POPUP_UID, PREFAB_NAME);
    if (!popup) co_return;
    engine::Handle<AssetBundleDownloader> self(popup);
    // The popup found may be one that is still downloading. It is left untouched, and neither the
    // new bundles nor the new action are queued.
    if (popup->downloading_) {
        Log::DebugLog(kTag, "A download is already running", Log::DebugLogType::Warning);
        co_return;
    }
    Show(popup->loadingSpinner, true);
    Show(popup->requireDownloadPanel, false);
    Show(popup->downloaderPanel, false);

    int kb = Return_BundlesKB(_bundles);
    if (kb < 0) {
        // With the manifest already there, the boot file is not fetched again and the unknown size
        // is reported at once. Otherwise it is fetched one time and the sum is repeated.
        if (AssetBundles_System::IsManifestBundleReady()) {
            ShowError("networkNoConnectionDownload");
            popup->Close();
            co_return;
        }
        try {
            co_await FetchBootFile();
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (const std::exception& e) {
            // A failed fetch is only logged here; the second sum below decides whether Open can
            // continue.
            Log::DebugLog(kTag, std::string("The content boot file failed: ") + e.what(), Log::DebugLogType::Error);
        }
        // `popup` is a raw pointer and may dangle after the await, so the handle is asked first.
        if (!self) co_return;
        kb = Return_BundlesKB(_bundles);
        if (kb < 0) {
            ShowError("networkNoConnectionDownload");
            popup->Close();
            co_return;
        }
    }
    // If everything is cached, `kb` is 0 and the request is 0 MB, which still needs more than 0 KB
    // free.
    if (!CheckDiskSpace(Return_RequestMB(kb))) {
        ShowError("errorDiskWrite");
        popup->Close();
        co_return;
    }
    Show(popup->loadingSpinner, false);
    // Kept in the popup for Call_Download, which may run long after this coroutine has ended.
    popup->bundles = _bundles;
    popup->onDownloadCallback = _action;
    // On this path `downloading_` stays false, as Call_Download would otherwise return without
    // doing anything.
    if (_showRequiredDownloadPopUp) {
        Write(popup->requiredKbText, Return_RequiredText(kb));
        Write(popup->requireDownloadHeaderText, Language_System::Return_StringFromXmlWithCode(_requireHeader));
        Write(popup->requireDownloadBodyText, Language_System::Return_StringFromXmlWithCode(_requireBody));
        Show(popup->requireDownloadPanel, true);
        co_return;
    }
    Show(popup->downloaderPanel, true);
    popup->downloading_ = true;
    // False unloads each bundle again after its download, whereas Call_Download passes true and
    // keeps them loaded.
    co_await popup->DownloadBundleAsync(std::move(_bundles), std::move(_action), false);
}

void AssetBundleDownloader::Call_Download() {
    if (downloading_) return;
    // Set before the download starts, so a second press of the button is ignored.
    downloading_ = true;
    Show(requireDownloadPanel, false);
    Show(downloaderPanel, true);
    // The task runs on by itself; the popup's handle tells it when the popup is gone.
    DownloadBundleAsync(bundles, onDownloadCallback, true);
}

void AssetBundleDownloader::ShowProgress(float _progress, int _totalMB) {
    if (downloadProgressImage) downloadProgressImage->SetFillAmount(std::clamp(_progress, 0.f, 1.f));
    Write(downloadProgressPercentText, Return_PercentText(_progress));
    Write(downloadProgressDataText, Return_DataText(_progress, _totalMB));
}

engine::Task<void> AssetBundleDownloader::DownloadBundleAsync(std::vector<std::string> _bundles,
                                                              std::function<void()> _action, bool _keepLoaded) {
    engine::Handle<AssetBundleDownloader> self(this);
    downloading_ = true;
    // The first bundle with "visual" in its name decides the picture and title. The world is the
    // text after the first underscore, so "visual_desert" gives "desert"; without an underscore
    // the whole name is used. The sprite lookup gets the name as written, the language lookup gets
    // it in lower case.
    for (const std::string& b : _bundles) {
        if (b.find("visual") == std::string::npos) continue;
        const size_t cut = b.find('_');
        const std::string world = cut == std::string::npos ? b : b.substr(cut + 1);
        if (worldImage) worldImage->SetSprite(WorldRender::Return_Render(world, 1));
        Write(worldText, Language_System::Return_StringFromXmlWithCode(Lower(world)));
        break;
    }
    // Bundles are loaded one after another, each with its own loader, so the progress shown starts
    // again with each bundle and covers that bundle alone.
    for (const std::string& b : _bundles) {
        AssetBundles_System::AssetBundleLoader loader;
        const int kb = AssetBundles_System::Return_AssetBundleKB(b);
        // Rounded down to whole megabytes; a bundle under 1024 KB or of unknown size shows a total
        // of 0.
        const int total = kb > 0 ? kb / 1024 : 0;
        engine::Task<void> load = loader.Load_AssetBundle(b, true);
        while (!load.IsCompleted()) {
            co_await engine::NextFrame();
            // The frame wait may outlast the popup, and ShowProgress writes to its members.
            if (!self) co_return;
            ShowProgress(loader.progress, total);
        }
        // One failed bundle does not stop the rest. Result is called only to get the exception and
        // its message; the cache check at the end settles success or failure.
        if (load.IsFaulted()) {
            try {
                load.Result();
            } catch (const std::exception& e) {
                Log::DebugLog(kTag, "Error descargando bundle: " + b + " " + e.what(), Log::DebugLogType::Error);
            }
        }
        if (!_keepLoaded) {
            co_await AssetBundles_System::Unload_AssetBundle(b);
            if (!self) co_return;
        }
    }
    co_await engine::Delay(200);
    if (!self) co_return;
    // Cleared before the action runs, so an action that calls Open again is not turned away as
    // already running.
    downloading_ = false;
    // Success means that every bundle the server has is now in the cache, whatever the single
    // loads reported.
    if (Return_BundleCached(_bundles)) {
        if (_action) _action();
        // The action may have destroyed the popup, so the handle is tested once more before the
        // event. On success the popup is not closed here.
        if (self) onAssetBundleLoad.Invoke();
        co_return;
    }
    ShowError("networkNoConnection");
    Close();
}
