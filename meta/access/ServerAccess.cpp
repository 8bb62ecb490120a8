/*
 * Decides entry in a fixed order: no record, then the lock, then the two version limits, and the
 * first that applies settles the outcome. Check returns without reporting the player's answer;
 * after a recommended update the access callback is left to the popup's Cancel. The lock and the
 * update test share HasNewVersion, so both judge a client by the same limits.
 */
#include "meta/access/ServerAccess.h"

#include <string>

#include "meta/access/VersionChecker.h"
#include "meta/data/ServerData.h"
#include "meta/menus/Popup.h"
#include "meta/menus/PopupData.h"
#include "toolkit/debuglog/DebugLog_System.h"

ServerAccess::Outcome ServerAccess::Check(const ServerData* _data, const std::function<void()>& _onAccessGranted,
                                          std::string_view _clientVersion) {
    const auto grant = [&_onAccessGranted] {
        if (_onAccessGranted) _onAccessGranted();
        return Outcome::Granted;
    };
    if (!_data) return grant();
    // Comes before the update test, so an outdated client on a locked server gets the maintenance
    // popup and no store popup.
    if (IsServerLock(*_data, _clientVersion)) return Outcome::Locked;
    const Updates updates = HasNewVersion(*_data, _clientVersion);
    if (!updates.forced && !updates.recommended) return grant();
    Show_NewVersionPopup(updates.forced, updates.recommended, _onAccessGranted);
    return updates.forced ? Outcome::ForcedUpdate : Outcome::RecommendedUpdate;
}

ServerAccess::Updates ServerAccess::HasNewVersion(const ServerData& _data, std::string_view _clientVersion) {
    return {VersionChecker::HasNewVersion(_clientVersion, _data.minForceVersion),
            VersionChecker::HasNewVersion(_clientVersion, _data.recommendedVersion)};
}

bool ServerAccess::IsServerLock(const ServerData& _data, std::string_view _clientVersion) {
    if (!_data.serverLock) return false;
    // Any mode other than "hard" lets a current client through. With both limits at 1.4.0, client
    // 1.4.0 enters and 1.3.9 is locked out.
    if (_data.serverLockMode != kHardLock) {
        const Updates updates = HasNewVersion(_data, _clientVersion);
        if (!updates.forced && !updates.recommended) {
            DebugLog_System::DebugLog("Meta", "Juego en mantenimiento, solo accesible con la ultima version",
                                      DebugLog_System::DebugLogType::Normal);
            return false;
        }
    }
    Show_ServerLockPopup();
    return true;
}

void ServerAccess::Show_ServerLockPopup() {
    Popup::ShowModalInfo(PopupData("genericInfo_title", "maintenance_Body", "ok", [] { engine::Application::Quit(); }));
}

void ServerAccess::Show_NewVersionPopup(bool _forced, bool _recommended,
                                        const std::function<void()>& _onAccessGranted) {
    // Forced wins when both flags are set: client 1.2.0 with limits 1.3.0 and 1.4.0 gets the popup
    // without Cancel.
    if (_forced) {
        Popup::ShowModalInfo(PopupData("genericInfo_title", "forcedUpdateAvailable_Body", "ok", &GoToStore));
        return;
    }
    if (!_recommended) return;
    // Cancel continues the start-up; it always has an action, so the Cancel button shows.
    std::function<void()> cancel = _onAccessGranted ? _onAccessGranted : std::function<void()>([] {});
    Popup::ShowModalInfo(PopupData("genericInfo_title", "updateAvailable_Body", "ok", &GoToStore, std::move(cancel)));
}

void ServerAccess::GoToStore() {
    engine::Application::OpenURL(std::string(kStorePage) + engine::Application::identifier());
    engine::Application::Quit();
}
