#pragma once
// Packs the game's content: bundles from the source folders under content/ (one folder per bundle with its
// "bundle.json"), the language bundles from content/text/, and any bundle another generator adds; then
// writes the manifest bundle of content hashes and the content server's boot files. The same sources always
// give the same bytes and hashes.
//
// Output folder:
//   AssetBundles/<bundle>                          the application's own bundle folder
//   Android/<bundle>, Android/AssetBundles, Android/Android   the server's bundles and manifest bundle
//   dalvo-qmvd/Zorvanti/{Prod,Dev}/R140.Android.json           the boot files
//
// A bundle source ("bundle.json"):
//   { "name": "car - $general",
//     "assets": [ { "name": "Car - Evo (blue)", "class": "Texture2D", "file": "evo_blue.png" },
//                 { "name": "Body", "class": "Material", "json": { ... } },
//                 { "name": "Click", "class": "AudioClip", "generate": { "tone": { "hz": 880, "ms": 60 } } }
//                 ],
//     "scenes": [ { "path": "Assets/Displays/Garage/Garage.scene", "file": "Garage.scene.json" } ] }

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/BundleWriter.h"
#include "engine/core/JsonFields.h"

class ContentBuilder {
public:
    static constexpr const char* kBootPath = "dalvo-qmvd/Zorvanti/@/R140.Android.json";

    // Adds a bundle; false (with the reason) when the name is unsafe or already taken.
    bool AddBundle(const std::string& name, const engine::BundleWriter& bundle, std::string& error);
    // Every "<folder>/*/bundle.json" under `bundlesFolder`.
    bool AddBundleSources(const std::string& bundlesFolder, std::string& error);
    // One bundle "text-<language>" per "<language>.json" or "<language>.xml" in `textFolder`.
    bool AddTextTables(const std::string& textFolder, std::string& error);
    // Writes everything. `serverConfig` gives "tag", "PRIVACY", "languages" and "initialDownloadBundles";
    // `url` is the boot file's bundle address ("{{server}}" lets the content server put in its own).
    bool Write(const std::string& outFolder, const engine::Json& serverConfig, const std::string& url,
               std::string& error) const;

    const std::map<std::string, std::string>& bundles() const { return bundles_; }
    static std::optional<engine::BundleWriter> ReadSource(const std::string& sourceFile, std::string& name,
                                                          std::string& error);

private:
    std::map<std::string, std::string> bundles_;  // name to archive bytes
};
