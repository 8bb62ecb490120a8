#pragma once
// The boot scene's manager: runs the boot once (the first load, then the meta game's load until it grants
// access), reports the boot progress 0 to 100, ticks the audio system and the buttons every frame, menus
// and races alike, follows the frame-rate benchmark and clears the race's lightmaps after a race.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

class RaceResultData;

class GameManager : public engine::Component {
public:
    static inline engine::Event<float> onProgressAction;
    // The content server's manifest path; "@" becomes "Dev" or "Prod", "#" the platform.
    static constexpr const char* kManifestPath = "dalvo-qmvd/Zorvanti/@/R140.#.json";

    // The developer console of the boot scene: kept and shown on a developer's device, else removed.
    engine::Handle<engine::GameObject> devConsole;
    // Where the content manifest is fetched from (a setting); empty: no content server, the bundles come
    // from the game's own folder.
    std::string contentServer;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The boot routine; it runs once and is not awaited.
    engine::Task<void> Load();
    // The end of the boot once the meta game grants access: the content manifest, the developer console or
    // the logger switched off, the remote tuning overlay; then the boot finishes.
    engine::Task<void> OnComplete(bool _developerDevice);
    static std::string Return_ManifestAddress(const std::string& _server, bool _developerDevice);

    // The physics step follows the frame rate.
    static void SetFrameRate(int _targetFrameRate);
    static void UpdateTargetFrameRate();
    static void OnRaceCompleteQuit(RaceResultData* _data);
    static void OnRaceAbandonQuit();
    static void OnBenchmarkStart(int _index);
    static void OnFinishBenchmark(int _index);

    // Where the boot stands: the first load's progress, the meta game's (0 or 100), and whether the meta
    // game's load still runs.
    float initialLoadProgress() const { return _initialLoadProgress; }
    bool loading() const { return _loading; }
    bool booted() const { return _booted; }
    // Why the boot stopped before the meta game's load; empty while it goes on.
    const std::string& stopReason() const { return _stopReason; }

private:
    void UpdateProgress() const;

    engine::Task<void> boot_;
    engine::Task<void> complete_;
    std::string _stopReason;
    bool _loading = false;
    bool _booted = false;
    float _initialLoadProgress = 0;
    float _metaProgress = 0;
};
