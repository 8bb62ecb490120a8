/*
 * Forwards the boot's calls to functions held in static slots and falls back to a default when a
 * slot is empty. The boot waits for the callback it gives to LoadAsync: an installed hook takes
 * that callback over and has to call it, while the default calls it before LoadAsync returns.
 */
#include "shell/boot/BootHooks.h"

#include "toolkit/debuglog/DebugLog_System.h"

void BootHooks::StartLoad() {
    if (metaStartLoad) metaStartLoad();
}

void BootHooks::LoadAsync(GrantAccess onComplete) {
    if (metaLoadAsync) {
        metaLoadAsync(std::move(onComplete));
        return;
    }
    // No meta game in this program: nothing stands between the player and the game.
    DebugLog_System::DebugLog("Boot", "No meta game is installed: access is granted at once",
                              DebugLog_System::DebugLogType::Normal);
    // False takes the boot down its player path, where the log is switched off and the developer
    // console removed.
    onComplete(false);
}

void BootHooks::SplashLoadComplete() {
    if (metaSplashLoadComplete) metaSplashLoadComplete();
}

void BootHooks::InitializeConnections() {
    if (connectionsInitialize)
        connectionsInitialize();
    else
        DebugLog_System::DebugLog("Boot", "No global wiring is installed", DebugLog_System::DebugLogType::Warning);
}

void BootHooks::UnsubscribeConnections() {
    if (connectionsUnsubscribe) connectionsUnsubscribe();
}

const Remote_ABData* BootHooks::RemoteTuning() { return remoteTuning ? remoteTuning() : nullptr; }

void BootHooks::Reset() {
    remoteTuning = {};
    metaStartLoad = {};
    metaLoadAsync = {};
    metaSplashLoadComplete = {};
    connectionsInitialize = {};
    connectionsUnsubscribe = {};
}
