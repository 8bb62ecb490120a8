/*
 * Parses the text, then fits it to the record's fields; a failure at either step returns null with
 * the reason in `error`, which success leaves untouched.
 */
#include "toolkit/assetbundles/ServerBoot.h"

#include "engine/core/JsonFields.h"

std::unique_ptr<ServerBoot> ServerBoot::FromText(std::string_view text, std::string& error) {
    auto j = engine::ParseJson(text, "server boot file");
    if (!j || !j->is_object()) {
        error = "the server boot file is not a JSON object";
        return nullptr;
    }
    auto boot = std::make_unique<ServerBoot>();
    if (!engine::FromJson(*j, *boot)) {
        error = "the server boot file does not fit its record";
        return nullptr;
    }
    return boot;
}
