#pragma once
// The boot scene's manager: runs the boot once (the first load, then the meta game's load until it grants
// access), reports the boot progress 0 to 100, ticks the audio system and the buttons every frame, menus
// and races alike, follows the frame-rate benchmark and clears the race's lightmaps after a race.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

class RaceResultData;

class GameManager : public engine::Component {
public:
    static inline engine::Event<float> onProgressAction;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The boot routine; it runs once and is not awaited.
    engine::Task<void> Load();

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

private:
    void UpdateProgress() const;

    engine::Task<void> boot_;
    bool _loading = false;
    bool _booted = false;
    float _initialLoadProgress = 0;
    float _metaProgress = 0;
};
