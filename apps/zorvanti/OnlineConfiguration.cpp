/*
 * Ties the loaders into one list and publishes pointers to its own members, so it must outlive
 * their use.
 */
#include "apps/zorvanti/OnlineConfiguration.h"

OnlineConfiguration::OnlineConfiguration() {
    remoteList_.remoteConfigDataLoaders = {&abLoader_, &metaLoader_, &serverLoader_};
}

void OnlineConfiguration::Publish() {
    RemoteConfig_List::instance = &remoteList_;
    IronSource_DailyVideo_Config::instance = &dailyVideo_;
}
