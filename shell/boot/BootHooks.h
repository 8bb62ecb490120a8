#pragma once
// The boot's calls to the layers above the shell. The meta game installs its three boot steps; the program
// installs the global wiring. Until a step is installed its default runs: the meta game's load grants access
// at once, the other steps do nothing.

#include <functional>

class Remote_ABData;

class BootHooks {
public:
    // Hands the developer-device flag to the boot when the meta game grants access.
    using GrantAccess = std::function<void(bool developerDevice)>;

    static inline std::function<void()> metaStartLoad;
    static inline std::function<void(GrantAccess)> metaLoadAsync;
    static inline std::function<void()> metaSplashLoadComplete;
    static inline std::function<void()> connectionsInitialize;
    static inline std::function<void()> connectionsUnsubscribe;
    // The remote tuning record, once the online services have one.
    static inline std::function<const Remote_ABData*()> remoteTuning;

    static void StartLoad();
    static void LoadAsync(GrantAccess onComplete);
    static void SplashLoadComplete();
    static void InitializeConnections();
    static void UnsubscribeConnections();
    static const Remote_ABData* RemoteTuning();

    // Every hook back to its default.
    static void Reset();
};
