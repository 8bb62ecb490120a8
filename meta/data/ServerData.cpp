/*
 * Reads the remote lock and version text into an optional record.
 */
#include "meta/data/ServerData.h"

#include "engine/serial/OutsideJson.h"

std::optional<ServerData> ServerData::FromRemote(std::string_view _text) {
    return engine::OutsideJson::Read<ServerData>(_text, "remote server record");
}
