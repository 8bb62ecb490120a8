#include "online/dailyvideo/IronSource_DailyVideo.h"

#include "engine/sdk/ServiceSettings.h"
#include "online/ads/IronSource_System.h"
#include "online/ads/MetaAdvertisement.h"
#include "online/consent/MetaGoogleMobileAds.h"
#include "online/dailyvideo/IronSource_DailyVideo_Config.h"
#include "online/dailyvideo/IronSource_DailyVideo_TimeStamp.h"

namespace {
int32_t Total() {
    const IronSource_DailyVideo_Config* c = IronSource_DailyVideo_Config::instance.get();
    return c ? c->dailyVideoTotalVideosToWatch : IronSource_DailyVideo_Config().dailyVideoTotalVideosToWatch;
}

IronSource_Data& Data() {
    if (!IronSource_System::ironSourceData)
        IronSource_System::ironSourceData = std::make_unique<IronSource_Data>();
    return *IronSource_System::ironSourceData;
}

void Show(const std::string& placement) {
    IronSource_System_VideoReward::Video_Show(
        placement, [] { IronSource_DailyVideo::OnVideoSeenAsync(); }, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr);
}
}  // namespace

void IronSource_DailyVideo::OnOpenPanel() {
    if (Return_VideosSeen() == 0)
        LoadAndShowVideoAsync();
    else
        onOpenPanelAction.Invoke();
}

void IronSource_DailyVideo::LoadAndShowVideoAsync() {
    if (Return_SeenAllVideos()) return;
    const std::string placement = Return_DailyVideoPlacementName();
    // Impressions of this video carry its placement, not the last one the game asked for.
    MetaAdvertisement::placementName = placement;
    // Videos are requested only with consent, as every other rewarded video is.
    if (engine::sdk::ServiceSettings::current().mobile() && !MetaGoogleMobileAds::Return_CanRequestAds()) {
        MetaGoogleMobileAds::Request_AddConsent([placement](bool obtained) {
            if (obtained) Show(placement);
        });
        return;
    }
    Show(placement);
}

void IronSource_DailyVideo::OnSummonVideo() {
    LoadAndShowVideoAsync();
}

std::string IronSource_DailyVideo::Return_DailyVideoPlacementName() {
    return "DailyVideo_" + std::to_string(Return_VideosSeen() + 1);
}

engine::Task<void> IronSource_DailyVideo::OnVideoSeenAsync() {
    // Only the first video of a run is stamped, so only it asks the server; a stamp that fails is 0 and
    // the ladder goes on, so a watched video is never lost.
    if (Data().videosSeen == 0)
        Data().lastFirstVideoScene = co_await IronSource_DailyVideo_TimeStamp::Return_TimeStamp();
    IronSource_Data& data = Data();
    onDailyVideoSeenAction.Invoke(data.videosSeen);
    ++data.videosSeen;
    if (data.videosSeen < Total())
        onOpenPanelAction.Invoke();
    else
        onClosePanelAction.Invoke();
}

bool IronSource_DailyVideo::Return_SeenAllVideos() {
    return Return_VideosSeen() >= Total();
}

int32_t IronSource_DailyVideo::Return_VideosSeen() {
    return IronSource_System::ironSourceData ? IronSource_System::ironSourceData->videosSeen : 0;
}
