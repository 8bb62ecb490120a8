#pragma once
// The daily ladder of rewarded videos: the first press plays the first video at once, later presses open
// the panel; each watched video is announced, and the first one of a run is time-stamped with the
// server's time. The count lives in the advertisement state, so each start-up of the advertisement layer
// starts the ladder again.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

class IronSource_DailyVideo {
public:
    static inline engine::Event<> onOpenPanelAction;
    static inline engine::Event<> onClosePanelAction;
    static inline engine::Event<int64_t> onTimeStampRemainingAction;
    static inline engine::Event<int32_t> onDailyVideoSeenAction;

    static void OnOpenPanel();
    static void LoadAndShowVideoAsync();
    static void OnSummonVideo();
    static std::string Return_DailyVideoPlacementName();
    static engine::Task<void> OnVideoSeenAsync();
    static bool Return_SeenAllVideos();
    // The watched count of the current advertisement state (0 before the layer starts).
    static int32_t Return_VideosSeen();
};
