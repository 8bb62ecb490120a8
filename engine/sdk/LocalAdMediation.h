#pragma once
// Ad mediation simulated from the script of the settings: the start-up completes, loads fill or fail and
// shown advertisements raise their events on the engine's clock. Where the game has a window, a shown
// advertisement is a full-screen panel with a close button, and the close waits for the button; headless,
// the scripted close ends it.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdScript.h"

namespace engine::sdk {

class ServicePanel;

class LocalAdMediation : public AdMediation {
public:
    LocalAdMediation();
    ~LocalAdMediation() override;

    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    bool initialized() const override { return initialized_; }
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    uint64_t ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    uint64_t ShowRewardedVideo(const std::string& placement) override;

    // Whether shows are panels in the window; on unless the engine runs headless.
    void SetShowsPanels(bool panels) { panels_ = panels; }
    // The panel of the advertisement on screen, or none.
    ServicePanel* panel() const { return panel_.get(); }
    const std::map<std::string, std::string>& metaData() const { return metaData_; }
    int initCalls() const { return initCalls_; }

private:
    enum class Kind { Interstitial, Rewarded };
    Task<void> RunInit(int atMs);
    Task<void> RunLoad(AdScriptShow script);
    Task<void> RunShow(Kind kind, uint64_t id, std::string placement, AdScriptShow script);
    void Raise(Kind kind, const AdScriptEvent& e, uint64_t id, const std::string& placement);
    void Close(uint64_t id);
    AdScriptShow NextShow(Kind kind);
    AdInfo Info(Kind kind, uint64_t id) const;

    std::map<std::string, std::string> metaData_;
    std::vector<std::string> adUnits_;
    bool initialized_ = false;
    bool interstitialReady_ = false;
    bool panels_;
    int initCalls_ = 0;
    size_t interstitialLoadsUsed_ = 0, interstitialShowsUsed_ = 0, rewardedShowsUsed_ = 0;
    uint64_t lastShow_ = 0;
    // The show on screen: it ends on its close.
    uint64_t showing_ = 0;
    std::unique_ptr<ServicePanel> panel_;
    // Cleared when the back end goes, so its running steps stop touching it.
    std::shared_ptr<bool> alive_;
};

}  // namespace engine::sdk
