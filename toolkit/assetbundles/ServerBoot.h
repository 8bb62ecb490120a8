#pragma once
// The content server's boot file: where the bundle folders are, every bundle on the server with its size,
// and the bundles to fetch into the cache ahead of use.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

class ServerBoot {
public:
    class Package {
    public:
        std::string file;
        int32_t kb = 0;
        void Fields(engine::FieldVisitor& v) {
            v("file", file);
            v("kb", kb);
        }
    };

    std::string tag;
    engine::List<std::string> PRIVACY;
    engine::List<std::string> languages;
    std::string URL;
    engine::List<Package> assets;
    engine::List<std::string> initialDownloadBundles;

    void Fields(engine::FieldVisitor& v) {
        v("tag", tag);
        v("PRIVACY", PRIVACY);
        v("languages", languages);
        v("URL", URL);
        v("assets", assets);
        v("initialDownloadBundles", initialDownloadBundles);
    }

    // Reads a boot text; none, with the reason, when it is not a JSON object that fits the record.
    static std::unique_ptr<ServerBoot> FromText(std::string_view text, std::string& error);
};
