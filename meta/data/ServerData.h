#pragma once
// The remote lock and version record: the oldest version allowed to play, the version players are asked
// to move to, and whether the server is locked ("hard" or a softer mode).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

class ServerData {
public:
    std::string minForceVersion;
    std::string recommendedVersion;
    bool serverLock = false;
    std::string serverLockMode;

    // The record in a remote text, read by the rules for outside records; none (logged) when it does not fit.
    static std::optional<ServerData> FromRemote(std::string_view _text);

    void Fields(engine::FieldVisitor& v) {
        v("minForceVersion", minForceVersion);
        v("recommendedVersion", recommendedVersion);
        v("serverLock", serverLock);
        v("serverLockMode", serverLockMode);
    }
};
