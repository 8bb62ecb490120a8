#pragma once
// Holds the modules' includes and links to the layer table of docs/layers.md: a module may use its own
// layer and the layers the table lets it use, and another module only when it links it.
#include <filesystem>
#include <string>
#include <vector>

struct LayerCheckReport {
    std::vector<std::string> layers;      // as read from the table, lowest first
    int modules = 0;                      // folders with a CMakeLists.txt under a layer's folder
    int includes = 0;                     // includes of another module's header that were checked
    std::vector<std::string> violations;  // one line each: where, what, why
};

// Reads <root>/docs/layers.md and every module under the layers' folders of <root>.
LayerCheckReport CheckLayers(const std::filesystem::path& root);
