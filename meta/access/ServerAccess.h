#pragma once
// Whether the player may enter, from the remote lock and version record: a locked server (for everybody
// with the mode "hard", else for outdated clients only) shows the maintenance popup and stops; a forced
// update shows the store popup and stops; a recommended one lets Cancel in; otherwise access is granted.
// The meta controller runs `Check` at the end of its load.

#include <functional>
#include <string_view>

#include "engine/core/Application.h"

class ServerData;

class ServerAccess {
public:
    static constexpr std::string_view kHardLock = "hard";
    static constexpr std::string_view kStorePage = "market://details?id=";

    enum class Outcome { Granted, Locked, ForcedUpdate, RecommendedUpdate };
    struct Updates {
        bool forced = false;
        bool recommended = false;
    };

    // Without a record access is granted at once; see above otherwise. `_onAccessGranted` runs when access
    // is granted, now or from the recommended popup's Cancel.
    static Outcome Check(const ServerData* _data, const std::function<void()>& _onAccessGranted,
                         std::string_view _clientVersion = engine::Application::version());

    // Forced: the client is older than `minForceVersion`; recommended: older than `recommendedVersion`.
    static Updates HasNewVersion(const ServerData& _data,
                                 std::string_view _clientVersion = engine::Application::version());
    // Shows the maintenance popup when the lock applies to this client.
    static bool IsServerLock(const ServerData& _data,
                             std::string_view _clientVersion = engine::Application::version());
    static void Show_ServerLockPopup();
    static void Show_NewVersionPopup(bool _forced, bool _recommended, const std::function<void()>& _onAccessGranted);
    // The store page of this application, then quits.
    static void GoToStore();
};
